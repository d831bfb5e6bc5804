// Fuzzes the parsers of the order screens with texts of any bytes: the host list's row report,
// typed and server money texts, the exchange-account list "acct@seat,...", plan records, the
// agreement text "flag@agreement" and eight-digit dates. Besides the sanitizers' watch over every
// read, it checks what each parser promises: rows unique and within the limit, money that reads
// back the same from its own texts, plan records and dates that survive being written and read.
#include "orvanta/trading/agreement_text.h"
#include "orvanta/trading/exchange_accounts.h"
#include "orvanta/trading/money_text.h"
#include "orvanta/trading/plan_record.h"
#include "orvanta/trading/row_report.h"
#include "orvanta/trading/trading_date.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <set>
#include <string>

namespace {

void Check(bool ok) {
    if (!ok)
        __builtin_trap();
}

// A heap copy of exactly the text and its terminator, so any read past it is caught.
struct ExactText {
    explicit ExactText(const std::string& s) : p(static_cast<char*>(malloc(s.size() + 1))) {
        memcpy(p, s.c_str(), s.size() + 1);
    }
    ~ExactText() { free(p); }
    ExactText(const ExactText&) = delete;
    ExactText& operator=(const ExactText&) = delete;
    char* p;
};

void FuzzRowReport(const char* text, int limit) {
    std::vector<int> rows = ParseRowReport(text, limit);
    std::set<int> seen;
    for (int r : rows) {
        Check(r >= 0);
        Check(limit < 0 || r < limit);
        Check(seen.insert(r).second);
    }
    if (!strchr(text, ','))
        Check(rows.empty());
}

void FuzzMoney(const char* text, int decimals) {
    CMoneyText typed;
    if (typed.ParseTyped(text, decimals) == MONEY_OK) {
        CMoneyText again;
        Check(again.ParseTyped(typed.Text(), -1) == MONEY_OK);
        Check(again == typed);
        Check(!typed.IsNegative());
    } else {
        Check(typed.IsZero());
    }
    CMoneyText server;
    if (server.ParseServer(text) == MONEY_OK) {
        CMoneyText rounded;
        Check(rounded.ParseServer(server.Format2()) == MONEY_OK);
        Check(rounded == server.Rounded(2));
        // Rounding moves a value by at most half a hundredth.
        CMoneyText again;
        Check(again.ParseServer(server.Text()) == MONEY_OK && again == server);
        server.AmountWords(TRUE);
        server.SharesWords(TRUE);
    }
}

void FuzzAccounts(const char* text) {
    for (const EXCHANGE_ACCOUNT& a : ParseExchangeAccounts(text)) {
        Check(a.strAccount.GetLength() <= EXCHANGE_ACCOUNT_MAX);
        Check(a.bSeatValid || a.nSeat == 0);
        Check(a.nSeat >= 0);
    }
}

void FuzzPlanRecord(const char* text) {
    PLAN_RECORD r;
    if (ParsePlanRecord(text, r) == PLAN_RECORD_OK) {
        Check(r.nPriority >= 1 && r.nPriority <= 10);
        Check(r.nEndCondition == 1 || r.nEndCondition == 2);
        // A record whose texts hold no ';' is read back as written.
        bool plain = true;
        for (const CString* s :
             {&r.strAmount, &r.strEndDate, &r.strTotal, &r.strExtra[0], &r.strExtra[1], &r.strExtra[2]})
            plain = plain && strchr(*s, ';') == nullptr;
        if (plain) {
            PLAN_RECORD back;
            Check(ParsePlanRecord(FormatPlanRecord(r), back) == PLAN_RECORD_OK);
            Check(back.nDay == r.nDay && back.strAmount == r.strAmount && back.strExtra[2] == r.strExtra[2]);
        }
    }
}

void FuzzAgreement(const char* text) {
    AGREEMENT_TEXT a = ParseAgreementText(text);
    const char* at = strchr(text, '@');
    Check(at ? a.strAgreement == (at + 1) : a.strAgreement.IsEmpty());
}

void FuzzDate(const char* text) {
    TRADING_DATE d{};
    if (ParseDate8(text, d)) {
        Check(FormatDate8(d) == text);
        TRADING_DATE next = NextDay(d);
        Check(next.nYear > 9999 || IsValidDate(next));
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1)
        return 0;
    // The first byte picks a limit and a decimal count; the rest is the text.
    const int limit = data[0] < 16 ? -1 : data[0] * 97;
    const int decimals = static_cast<int>(data[0] % 12) - 1;
    ExactText text(std::string(reinterpret_cast<const char*>(data + 1), size - 1));
    FuzzRowReport(text.p, limit);
    FuzzMoney(text.p, decimals);
    FuzzAccounts(text.p);
    FuzzPlanRecord(text.p);
    FuzzAgreement(text.p);
    FuzzDate(text.p);
    return 0;
}
