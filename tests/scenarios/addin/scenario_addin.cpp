// A small add-in for the scenarios of the command-line host itself: a form
// screen whose buttons raise a message box of the host, a system message box
// and a modal dialog, and a screen with the host's list showing the fund
// accounts of the trading server, so that the host's handling of them is tried
// out without depending on which of the module's screens exist yet. Loaded
// with `orvanta-host --module` as the terminal loads a plug-in.
#include "fixture/test_addin.h"

#include "host/iaddinport.h"
#include "host/icontrol.h"
#include "host/ikxclient.h"
#include "host/ikxguiutility.h"
#include "host/ikxjob.h"
#include "host/messages.h"

#include "win/dialog.h"
#include "win/dlgtemplate.h"
#include "win/message_queue.h"
#include "win/msgbox.h"
#include "win/window.h"

#include <string>

namespace {

// Gives the host one add-in with two working screens and a plain view. Addin_GetObject returns the
// static object that Addin fills on first use; its handlers build a FormScreen, which wraps a
// dialog made from a template in memory. The dialog procedures react to buttons and list rows and
// write the outcome into a label, where it can be read. Host services are reached through
// Addin().Port(), which may be null and so is tested before use. A finished screen lives until
// Destroy is called on it.
enum : UINT {
    IDC_NAME_LABEL = 1000,
    IDC_NAME = 1001,
    IDC_AGREE = 1002,
    IDC_KIND = 1003,
    IDC_SUBMIT = 1004,
    IDC_RESULT = 1005,
    IDC_ASK = 1006,
    IDC_DIALOG = 1007,
    IDC_HIDDEN = 1008,
    IDC_LOCKED = 1009,
    IDC_PASSWORD = 1010,
    IDD_FORM = 900,
    IDD_NOTE = 901,
    IDC_NOTE = 2001,
    IDD_ACCOUNTS = 902,
    IDC_ACCOUNTS = 3001,
    IDC_PICKED = 3002,
};

const DLGITEMDEF kFormItems[] = {
    LText(IDC_NAME_LABEL, "姓名", 10, 10, 40, 10),
    EditText(IDC_NAME, 60, 8, 120, 14),
    AutoCheckBox(IDC_AGREE, "同意条款", 10, 30, 80, 12),
    ComboBox(IDC_KIND, 100, 30, 80, 60, CBS_DROPDOWNLIST, 0, "甲类\n乙类\n丙类"),
    PushButton(IDC_SUBMIT, "提交", 10, 50, 50, 14),
    PushButton(IDC_ASK, "询问", 70, 50, 50, 14),
    PushButton(IDC_DIALOG, "备注", 130, 50, 50, 14),
    LText(IDC_RESULT, "", 10, 70, 170, 10),
    EditText(IDC_HIDDEN, 10, 90, 50, 14, 0, WS_VISIBLE, "秘"),
    PushButton(IDC_LOCKED, "锁定", 70, 90, 50, 14, WS_DISABLED),
    EditText(IDC_PASSWORD, 130, 90, 50, 14, ES_PASSWORD),
};
// A child dialog without a frame, so it can sit inside the host's view. The count is taken from
// the array, so adding an item needs no second edit.
const DLGTEMPLATEDEF kForm = {
    IDD_FORM,   WS_CHILD | WS_VISIBLE | DS_CONTROL,      0, 0, 0, 200, 120, "示例表单", nullptr, 0,
    kFormItems, sizeof kFormItems / sizeof kFormItems[0]};

const DLGITEMDEF kNoteItems[] = {
    LText(-1, "备注内容", 10, 10, 60, 10),
    EditText(IDC_NOTE, 10, 24, 150, 14),
    DefPushButton(IDOK, "确定", 30, 44, 50, 14),
    PushButton(IDCANCEL, "取消", 90, 44, 50, 14),
};
const DLGTEMPLATEDEF kNote = {IDD_NOTE,   WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME,
                              0,          0,
                              0,          170,
                              64,         "填写备注",
                              nullptr,    0,
                              kNoteItems, sizeof kNoteItems / sizeof kNoteItems[0]};

// The list is not in the template: CreateAccounts asks the host for it after the dialog exists.
const DLGITEMDEF kAccountsItems[] = {
    LText(IDC_PICKED, "", 10, 130, 170, 10),
};
const DLGTEMPLATEDEF kAccounts = {IDD_ACCOUNTS,
                                  WS_CHILD | WS_VISIBLE | DS_CONTROL,
                                  0,
                                  0,
                                  0,
                                  200,
                                  150,
                                  "基金账号",
                                  nullptr,
                                  0,
                                  kAccountsItems,
                                  sizeof kAccountsItems / sizeof kAccountsItems[0]};

orvtest::TestAddin& Addin();

std::string ItemText(HWND dialog, int id) {
    char buffer[512] = "";
    GetDlgItemTextA(dialog, id, buffer, sizeof buffer);
    return buffer;
}

INT_PTR CALLBACK NoteProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_INITDIALOG) {
        return TRUE;
    }
    if (message == WM_COMMAND && (LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL)) {
        // The text is copied out only on OK, so after Cancel the caller's string is still empty.
        if (LOWORD(wParam) == IDOK) {
            std::string* note = reinterpret_cast<std::string*>(GetWindowLongPtrA(dialog, DWLP_USER));
            if (note) {
                *note = ItemText(dialog, IDC_NOTE);
            }
        }
        EndDialog(dialog, LOWORD(wParam));
        return TRUE;
    }
    (void)lParam;
    return FALSE;
}

// Only WM_INITDIALOG carries the pointer to the caller's string, so it is stored in the dialog for
// NoteProc to find later. The string is a local of OnDialog; it outlives the dialog because the
// modal call returns only after the dialog has ended.
INT_PTR CALLBACK NoteInit(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_INITDIALOG) {
        SetWindowLongPtrA(dialog, DWLP_USER, lParam);
    }
    return NoteProc(dialog, message, wParam, lParam);
}

void OnSubmit(HWND form) {
    IAddinPort* port = Addin().Port();
    // The cast is unchecked: the module name and the interface type have to match.
    IKxGUIUtility* gui = port ? static_cast<IKxGUIUtility*>(port->GetModule("KxGUIUtility")) : nullptr;
    if (!gui) {
        return;
    }
    std::string text = "确认提交“" + ItemText(form, IDC_NAME) + "”的申请吗？";
    int answer = gui->MessageBox(text.c_str(), "提示", 0x21, form, nullptr);
    SetDlgItemTextA(form, IDC_RESULT, answer == 1 ? "已提交" : "已取消");
    // The host gets the raw answer in both cases, whereas the label treats everything but 1 as
    // cancelled.
    port->SetFeatureState("demo.Form", answer, 0);
}

void OnAsk(HWND form) {
    int answer = MessageBoxA(form, "是否保存草稿？", "询问", MB_YESNO | MB_ICONQUESTION);
    SetDlgItemTextA(form, IDC_RESULT, answer == IDYES ? "草稿已保存" : "草稿未保存");
}

void OnDialog(HWND form) {
    std::string note;
    INT_PTR r = DialogBoxIndirectParamA(nullptr, &kNote, form, &NoteInit, reinterpret_cast<LPARAM>(&note));
    // A dialog that could not open also reads as not filled in. The joined string is a temporary
    // that lasts to the end of this call, so its c_str must not be kept in a variable first.
    SetDlgItemTextA(form, IDC_RESULT, r == IDOK ? ("备注：" + note).c_str() : "未填写备注");
}

INT_PTR CALLBACK FormProc(HWND form, UINT message, WPARAM wParam, LPARAM) {
    if (message == WM_INITDIALOG) {
        return TRUE;
    }
    // WM_COMMAND also brings notices such as a changed edit text; only clicks pass here.
    if (message == WM_COMMAND && HIWORD(wParam) == BN_CLICKED) {
        switch (LOWORD(wParam)) {
        case IDC_SUBMIT:
            OnSubmit(form);
            return TRUE;
        case IDC_ASK:
            OnAsk(form);
            return TRUE;
        case IDC_DIALOG:
            OnDialog(form);
            return TRUE;
        default:
            break;
        }
    }
    return FALSE;
}

INT_PTR CALLBACK AccountsProc(HWND screen, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_INITDIALOG) {
        return TRUE;
    }
    if (message == WM_LIST_ROW_ACTIVATE && wParam == IDC_ACCOUNTS && lParam) {
        std::string text = std::string("选中：") + reinterpret_cast<LPCSTR>(lParam);
        SetDlgItemTextA(screen, IDC_PICKED, text.c_str());
        return TRUE;
    }
    return FALSE;
}

// Asks the trading server for the fund accounts and hands the answer to the list.
void FillAccounts(HWND list) {
    IAddinPort* port = Addin().Port();
    IKxClient* client = port ? port->GetClient() : nullptr;
    if (!client) {
        return;
    }
    if (IKxJob* job = client->CreateJob(0, 0)) {
        // Function number and field have to be in the job before Send. The list gets the answer
        // only if sending worked and Wait returned 0; otherwise it stays as it is.
        job->Reset(0);
        job->SetFuncNo(2126);
        job->SetField(132, "-1", 0);
        if (job->Send(nullptr, 0, 0, 0) && job->Wait(10000, 1) == 0) {
            // SendMessageA returns only when the list has handled the message, so the Release
            // below cannot come before it.
            SendMessageA(list, TLM_SETJOB, reinterpret_cast<WPARAM>(job), 1);
        }
        job->Release();
    }
    client->Release();
}

// A screen: a dialog in the host's view (the form, or the accounts with the host's list).
class FormScreen final : public IFeature {
public:
    explicit FormScreen(IFeatureEntry* entry) : m_entry(entry) {}
    bool Create(HWND parent) {
        m_hwnd = CreateDialogIndirectParamA(nullptr, &kForm, parent, &FormProc, 0);
        return m_hwnd != nullptr;
    }
    // Can fail with the dialog already created, when there is no port. The caller must then use
    // Destroy rather than delete, or the window would stay. A list the host does not create is no
    // failure: the screen opens without it.
    bool CreateAccounts(HWND parent) {
        m_hwnd = CreateDialogIndirectParamA(nullptr, &kAccounts, parent, &AccountsProc, 0);
        IAddinPort* port = Addin().Port();
        if (!m_hwnd || !port) {
            return false;
        }
        RECT rc = {10, 10, 290, 180};
        m_list = port->CreateControl("AddinTList", m_hwnd, &rc, IDC_ACCOUNTS, WS_CHILD | WS_VISIBLE, "");
        if (m_list) {
            FillAccounts(m_list->GetHwnd());
        }
        return true;
    }
    IFeature* GetSelf() override { return this; }
    IFeatureEntry* GetEntry() override { return m_entry; }
    IFeatureEntry* SetEntry(IFeatureEntry* entry) override { return m_entry = entry; }
    // The list goes back to the host while its parent window still stands; destroying the dialog
    // first would take its child windows along. The window may already be gone, hence IsWindow.
    // The object deletes itself last, so it must come from new and must not be touched afterwards.
    void Destroy() override {
        if (m_list && Addin().Port()) {
            Addin().Port()->DestroyControl(m_list);
        }
        if (m_hwnd && IsWindow(m_hwnd)) {
            DestroyWindow(m_hwnd);
        }
        delete this;
    }
    HWND GetHwnd() override { return m_hwnd; }
    void OnHostNotify(IFeatureEntry*, LPARAM) override {}

private:
    IFeatureEntry* m_entry;
    HWND m_hwnd = nullptr;
    IControl* m_list = nullptr;
};

orvtest::TestAddin& Addin() {
    static orvtest::TestAddin addin;
    static bool built = false;
    // Addin is called for every port lookup, so the flag keeps the handlers from being added
    // again.
    if (!built) {
        built = true;
        addin.AddHandler("demo.Form",
                         [](orvtest::TestEntry& entry, HWND parent, IFeature* existing, IFeature** out) {
                             // A screen that is already open is handed back instead of a second
                             // one; 1 reports success and 0 failure.
                             if (existing) {
                                 *out = existing;
                                 return 1;
                             }
                             FormScreen* screen = new FormScreen(&entry);
                             if (!screen->Create(parent)) {
                                 // A failed Create leaves no window, so a plain delete is enough.
                                 delete screen;
                                 return 0;
                             }
                             *out = screen;
                             return 1;
                         });
        addin.AddHandler("demo.Accounts",
                         [](orvtest::TestEntry& entry, HWND parent, IFeature* existing, IFeature** out) {
                             if (existing) {
                                 *out = existing;
                                 return 1;
                             }
                             FormScreen* screen = new FormScreen(&entry);
                             if (!screen->CreateAccounts(parent)) {
                                 screen->Destroy();
                                 return 0;
                             }
                             *out = screen;
                             return 1;
                         });
        addin.AddView("demo.Plain", "空白");
    }
    return addin;
}

} // namespace

// C linkage and default visibility keep the name findable in the loaded library. The result points
// to a static object, which the caller must not delete.
extern "C" __attribute__((visibility("default"))) IAddin* Addin_GetObject() {
    return &Addin();
}
