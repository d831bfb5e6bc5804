// The field-driven contact rows (WTCONTROL/JJKHInitFace): the contact rows follow the host's
// definition of request 2118, a wide row alone, two narrow rows side by side; hidden, unknown and
// repeated fields place nothing more.
#include "account_layout_fixture.h"

#include <gmock/gmock.h>

namespace accounttest {
namespace {

// The contact rows of the form: field, label, input.
struct ContactRow {
    long long field;
    int label;
    int input;
};
const ContactRow kContactRows[] = {
    {129, kEmailLabel, kEmail},         {950, kAddressLabel, kAddress}, {455, kMobileLabel, kMobile},
    {953, kPostcodeLabel, kPostcode},   {128, kPhoneLabel, kPhone},     {463, kWorkPhoneLabel, kWorkPhone},
    {456, kHomePhoneLabel, kHomePhone}, {457, kFaxLabel, kFax},         {465, kOccupationLabel, kOccupation},
    {458, kEducationLabel, kEducation}, {459, kIncomeLabel, kIncome},
};

class AccountOpeningFieldRows : public AccountLayoutTest {
protected:
    // The screen with the field-driven rows and the host's definition of 2118 (a negative ID is a
    // field the host marks hidden).
    void OpenWithFields(const std::vector<long long>& fields) {
        ConfigKey("WTCONTROL", "JJKHInitFace", "1");
        DefineOpeningFields(fields);
        ASSERT_NE(OpenScreen(0), nullptr);
        // The first row and the left column: the e-mail's place in the template, which the
        // definitions that move the e-mail do not use as a reference.
        m_rowTop = RectOf(kName).top;
        m_leftInput = RectOf(kEmailShown).left;
    }
    std::vector<int> ShownInputs() {
        std::vector<int> shown;
        for (const ContactRow& row : kContactRows) {
            if (IsShown(row.input)) {
                shown.push_back(row.input);
            }
        }
        return shown;
    }
    // Every shown row has its label shown and enabled with it; the others are hidden and off.
    void ExpectOnlyShown(const std::vector<int>& inputs) {
        for (const ContactRow& row : kContactRows) {
            const bool wanted = std::find(inputs.begin(), inputs.end(), row.input) != inputs.end();
            EXPECT_EQ(IsUsable(row.input), wanted) << row.input;
            EXPECT_EQ(IsUsable(row.label), wanted) << row.label;
            if (!wanted) {
                EXPECT_TRUE(IsHiddenAndOff(row.input)) << row.input;
            }
        }
    }
    // No two shown rows cover each other.
    void ExpectNoOverlap() {
        std::vector<int> items;
        for (const ContactRow& row : kContactRows) {
            if (IsShown(row.input)) {
                items.push_back(row.input);
                items.push_back(row.label);
            }
        }
        for (size_t i = 0; i < items.size(); ++i) {
            for (size_t j = i + 1; j < items.size(); ++j) {
                RECT a = RectOf(items[i]);
                RECT b = RectOf(items[j]);
                RECT both;
                EXPECT_FALSE(::IntersectRect(&both, &a, &b)) << items[i] << " covers " << items[j];
            }
        }
    }
    int m_rowTop = 0;
    int m_leftInput = 0;
};

TEST_F(AccountOpeningFieldRows, AddressAloneThenMobileAndPostCode) {
    OpenWithFields({950, 455, 953});
    ExpectOnlyShown({kAddress, kMobile, kPostcode});
    const RECT address = RectOf(kAddress);
    const RECT mobile = RectOf(kMobile);
    const RECT postcode = RectOf(kPostcode);
    EXPECT_EQ(address.top, m_rowTop);
    EXPECT_EQ(address.left, m_leftInput);
    EXPECT_EQ(mobile.top, postcode.top);
    EXPECT_GE(mobile.top, address.bottom);
    EXPECT_EQ(mobile.left, m_leftInput);
    EXPECT_LE(mobile.right, postcode.left);
    // The label stands beside its input, a little lower, in its column.
    EXPECT_GT(RectOf(kPostcodeLabel).top, postcode.top);
    EXPECT_LE(RectOf(kPostcodeLabel).right, postcode.left);
    EXPECT_LE(RectOf(kMobileLabel).right, mobile.left);
    ExpectNoOverlap();
}

TEST_F(AccountOpeningFieldRows, AWideRowBetweenKeepsTheRightHandSlot) {
    OpenWithFields({455, 129, 953});
    ExpectOnlyShown({kMobile, kEmail, kPostcode});
    const RECT mobile = RectOf(kMobile);
    const RECT email = RectOf(kEmail);
    const RECT postcode = RectOf(kPostcode);
    EXPECT_EQ(mobile.top, m_rowTop);
    EXPECT_EQ(postcode.top, m_rowTop);
    EXPECT_LE(mobile.right, postcode.left);
    EXPECT_GE(email.top, mobile.bottom);
    ExpectNoOverlap();
}

TEST_F(AccountOpeningFieldRows, TwoWideRowsKeepTheFirstSlotRow) {
    // The slot that the mobile opened stays in the mobile's row, however many wide rows follow.
    OpenWithFields({455, 129, 950, 953});
    ExpectOnlyShown({kMobile, kEmail, kAddress, kPostcode});
    EXPECT_EQ(RectOf(kPostcode).top, RectOf(kMobile).top);
    EXPECT_GE(RectOf(kAddress).top, RectOf(kEmail).bottom);
    ExpectNoOverlap();
}

struct DefinitionCase {
    const char* name;
    std::vector<long long> fields;
    std::vector<int> shown;
};

void PrintTo(const DefinitionCase& c, std::ostream* os) {
    *os << c.name;
}

std::vector<long long> TwoHundredEntries() {
    std::vector<long long> fields;
    while (fields.size() < 200) {
        for (const ContactRow& row : kContactRows) {
            fields.push_back(row.field);
        }
        fields.push_back(12345);
    }
    fields.resize(200);
    return fields;
}

const DefinitionCase kDefinitions[] = {
    {"HiddenFieldLeavesItsRowHidden", {950, -455, 953}, {kAddress, kPostcode}},
    {"UnknownFieldPlacesNothing", {950, 12345, 1, 953}, {kAddress, kPostcode}},
    {"FieldTwicePlacedOnce", {950, 950, 455, 455, 953}, {kAddress, kMobile, kPostcode}},
    {"EmptyDefinitionPlacesNothing", {}, {}},
    {"FieldAbove65535TakesItsLow16Bits", {65536 + 950, 131072 + 455}, {kAddress, kMobile}},
    {"TwoHundredEntries",
     TwoHundredEntries(),
     {kEmail, kAddress, kMobile, kPostcode, kPhone, kWorkPhone, kHomePhone, kFax, kOccupation, kEducation,
      kIncome}},
};

class AccountOpeningFieldDefinitions : public AccountOpeningFieldRows,
                                       public ::testing::WithParamInterface<DefinitionCase> {};

TEST_P(AccountOpeningFieldDefinitions, ShowsOnlyTheDefinedRowsWithoutOverlap) {
    OpenWithFields(GetParam().fields);
    ExpectOnlyShown(GetParam().shown);
    ExpectNoOverlap();
    // The asterisks of the name and document number are off in this form.
    EXPECT_TRUE(IsHiddenAndOff(kStarName));
    EXPECT_TRUE(IsHiddenAndOff(kStarCert));
}

INSTANTIATE_TEST_SUITE_P(Definitions, AccountOpeningFieldDefinitions, ::testing::ValuesIn(kDefinitions),
                         [](const ::testing::TestParamInfo<DefinitionCase>& info) {
                             return info.param.name;
                         });

TEST_F(AccountOpeningFieldRows, WithoutADefinitionNothingIsPlacedAndTheJobGoesBack) {
    // No "fields" for 2118: the host's definition has no entries. The fixture's end checks that the
    // job the screen made for the definition was released.
    ConfigKey("WTCONTROL", "JJKHInitFace", "1");
    ASSERT_NE(OpenScreen(0), nullptr);
    EXPECT_TRUE(ShownInputs().empty());
    // The rows outside the table stay as they were.
    EXPECT_TRUE(IsUsable(kCompany));
    EXPECT_TRUE(IsUsable(kName));
}

} // namespace
} // namespace accounttest
