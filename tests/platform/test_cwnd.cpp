// CWnd objects: permanent and temporary objects, attaching and subclassing,
// objects that hold a handle they do not own, the end of a window's life, and
// the window operations the screens use.
#include "window_log.h"

#include "fixture/printers.h"
#include "mfc/afxwin.h"

#include <gtest/gtest.h>

using testwin::Log;
using testwin::Make;

namespace {

constexpr DWORD kChild = WS_CHILD | WS_VISIBLE;

TEST(CWndObjects, FromHandleGivesNullForNoWindowAndOneTemporaryPerWindow) {
    EXPECT_EQ(CWnd::FromHandle(nullptr), nullptr);
    EXPECT_EQ(CWnd::FromHandle(reinterpret_cast<HWND>(0x12345)), nullptr)
        << "an unknown handle has no object";
    HWND h = Make(WS_POPUP, nullptr, 0, 0, 10, 10);
    CWnd* temp = CWnd::FromHandle(h);
    ASSERT_NE(temp, nullptr);
    EXPECT_EQ(temp->m_hWnd, h);
    EXPECT_EQ(CWnd::FromHandle(h), temp) << "the same temporary object while the window lives";
    EXPECT_EQ(CWnd::FromHandlePermanent(h), nullptr) << "a temporary object is not permanent";
    EXPECT_TRUE(temp->IsKindOf(RUNTIME_CLASS(CWnd)));

    // A temporary object for h already exists at this point. Attaching must still work, and from
    // then on the permanent object is the one that lookups return.
    CWnd perm;
    ASSERT_TRUE(perm.Attach(h));
    EXPECT_EQ(CWnd::FromHandlePermanent(h), &perm);
    EXPECT_EQ(CWnd::FromHandle(h), &perm) << "the permanent object comes first";
    CWnd second;
    EXPECT_FALSE(second.Attach(h)) << "one permanent object per window";
    // Detaching first leaves perm without a window, so the DestroyWindow call below is what ends
    // h, not the destructor of perm.
    EXPECT_EQ(perm.Detach(), h);
    EXPECT_EQ(CWnd::FromHandlePermanent(h), nullptr);
    EXPECT_EQ(perm.m_hWnd, nullptr);
    DestroyWindow(h);
    EXPECT_EQ(CWnd::FromHandle(h), nullptr);
}

TEST(CWndObjects, TemporaryObjectsGoAtIdleTimeOnceTheirWindowIsGone) {
    HWND keep = Make(WS_POPUP, nullptr, 0, 0, 10, 10);
    HWND gone = Make(WS_POPUP, nullptr, 0, 0, 10, 10);
    CWnd* tKeep = CWnd::FromHandle(keep);
    // The returned pointer is not kept, since the call is made only to give this window a
    // temporary object as well.
    CWnd::FromHandle(gone);
    DestroyWindow(gone);
    // Temporary objects are cleared when the message pump runs idle, so a pointer from FromHandle
    // should not be stored for longer than its window lives. The object of a living window has to
    // keep its address through that clearing.
    wm::PumpUntilIdle();
    EXPECT_EQ(CWnd::FromHandle(keep), tKeep) << "still alive: kept";
    EXPECT_EQ(tKeep->m_hWnd, keep);
    DestroyWindow(keep);
}

TEST(CWndObjects, AnObjectThatHoldsAHandleItDoesNotOwn) {
    HWND parent = Make(WS_POPUP | WS_VISIBLE, nullptr, 0, 0, 200, 100);
    HWND h = Make(kChild, parent, 10, 10, 50, 20, 6288, "label");
    {
        CWnd holder;
        // Writing the member directly goes past Attach, so no map entry is made and the window
        // procedure stays as it was. The calls that follow need nothing but the handle.
        holder.m_hWnd = h; // as a host control does
        EXPECT_EQ(CWnd::FromHandlePermanent(h), nullptr) << "not in the map";
        EXPECT_EQ(reinterpret_cast<WNDPROC>(GetWindowLongPtrA(h, GWLP_WNDPROC)), testwin::LoggingProc)
            << "not subclassed";
        holder.ShowWindow(SW_HIDE);
        holder.MoveWindow(5, 5, 60, 20);
        holder.SetWindowText("新文本");
        CString text;
        holder.GetWindowText(text);
        EXPECT_EQ(text, CString("新文本"));
        // The parent is visible, so it is the SW_HIDE above that makes this false, not a hidden
        // ancestor.
        EXPECT_FALSE(IsWindowVisible(h));
        Log().clear();
        holder.SendMessage(WM_USER + 9);
        EXPECT_EQ(testwin::Count(h, WM_USER + 9), 1) << "its messages go to the window's own procedure";
        // With the handle cleared by hand the destructor finds no window to destroy, and h lives
        // on after the scope.
        holder.m_hWnd = nullptr; // forgotten before the object goes
    }
    EXPECT_TRUE(IsWindow(h)) << "an object without a handle leaves the window alone";
    DestroyWindow(parent);
}

// Counts one chosen message and the end of its window. WM_USER + 1 shows whether a message came
// through the object, because the result then carries an extra 100 on top of what the previous
// procedure answered.
class CCounting : public CWnd {
public:
    // Optional and not owned. Null turns the counting off; otherwise the int must live at least
    // until the window has ended.
    int* m_pDestroyed = nullptr;
    int m_seen = 0;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
        if (message == WM_USER + 1) {
            ++m_seen;
            // Default() takes no arguments: it passes on the message being handled, with its own
            // wParam and lParam, to the procedure that was there before subclassing.
            return Default() + 100;
        }
        // Messages not handled here must reach the base class, which passes them on to message
        // maps and to the previous procedure.
        return CWnd::WindowProc(message, wParam, lParam);
    }
    void PostNcDestroy() override {
        if (m_pDestroyed) {
            ++*m_pDestroyed;
        }
    }
};

TEST(CWndObjects, SubclassingRoutesTheMessagesAndDefaultRunsThePreviousProcedure) {
    HWND h = Make(WS_POPUP, nullptr, 0, 0, 10, 10);
    // The reaction belongs to the window's original procedure. Returning true means that *r is the
    // answer, here the wParam; false leaves the message to the usual handling.
    testwin::Reactions()[h] = [](HWND, UINT m, WPARAM w, LPARAM, LRESULT* r) {
        if (m == WM_USER + 1) {
            *r = static_cast<LRESULT>(w);
            return true;
        }
        return false;
    };
    CCounting wnd;
    ASSERT_TRUE(wnd.SubclassWindow(h));
    EXPECT_EQ(reinterpret_cast<WNDPROC>(GetWindowLongPtrA(h, GWLP_WNDPROC)), AfxWndProc);
    // The reaction answers 5 and WindowProc adds 100. Either number missing would show that one of
    // the two was not called.
    EXPECT_EQ(SendMessageA(h, WM_USER + 1, 5, 0), 105) << "Default() ran the old procedure with the message";
    EXPECT_EQ(wnd.m_seen, 1);
    CCounting other;
    EXPECT_FALSE(other.SubclassWindow(h)) << "subclassed once only";

    EXPECT_EQ(wnd.UnsubclassWindow(), h);
    EXPECT_EQ(reinterpret_cast<WNDPROC>(GetWindowLongPtrA(h, GWLP_WNDPROC)), testwin::LoggingProc);
    // The plain 5 shows that the object is out of the path again, and m_seen staying at 1 confirms
    // it.
    EXPECT_EQ(SendMessageA(h, WM_USER + 1, 5, 0), 5);
    EXPECT_EQ(wnd.m_seen, 1);
    DestroyWindow(h);
}

TEST(CWndObjects, DetachingASubclassedPlaceholderGivesItsProcedureBack) {
    HWND parent = Make(WS_POPUP, nullptr, 0, 0, 100, 100);
    HWND placeholder = Make(kChild, parent, 0, 0, 10, 10, 7);
    CCounting obj;
    ASSERT_TRUE(obj.SubclassWindow(placeholder));
    // Detach has to do more than drop the map entry: with AfxWndProc still installed, the
    // placeholder's later messages would arrive for a window that has no object.
    obj.Detach();
    Log().clear();
    DestroyWindow(placeholder);
    EXPECT_EQ(testwin::Count(placeholder, WM_NCDESTROY), 1) << "its own procedure saw the end";
    DestroyWindow(parent);
}

// Deletes itself as the last step of its window's life, so it must be made with new, and no one
// may use the pointer after the window is destroyed.
class CSelfDeleting : public CWnd {
public:
    // Static because the object no longer exists when the test wants to know that it was deleted.
    static int s_deleted;
    ~CSelfDeleting() override { ++s_deleted; }
    void PostNcDestroy() override { delete this; }
};
int CSelfDeleting::s_deleted = 0;

TEST(CWndObjects, PostNcDestroyEndsTheObjectAfterItIsDetached) {
    CSelfDeleting* p = new CSelfDeleting;
    ASSERT_TRUE(p->CreateEx(0, testwin::ClassName(), "", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr));
    // The handle is copied now because p is gone after DestroyWindow, and the checks below still
    // need to name the window.
    HWND h = p->m_hWnd;
    EXPECT_EQ(CWnd::FromHandlePermanent(h), p);
    Log().clear();
    EXPECT_TRUE(p->DestroyWindow());
    EXPECT_EQ(CSelfDeleting::s_deleted, 1);
    EXPECT_FALSE(IsWindow(h));
    EXPECT_EQ(testwin::Count(h, WM_NCDESTROY), 1) << "the previous procedure got its WM_NCDESTROY";
    // The map entry must be removed before the object deletes itself, or a lookup would return a
    // dangling pointer.
    EXPECT_EQ(CWnd::FromHandlePermanent(h), nullptr);
}

TEST(CWndObjects, DestroyingTheWindowOutsideDetachesTheObject) {
    // Declared before wnd so that it outlives the object that counts through a pointer to it.
    int ends = 0;
    CCounting wnd;
    wnd.m_pDestroyed = &ends;
    ASSERT_TRUE(wnd.CreateEx(0, testwin::ClassName(), "", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr));
    HWND h = wnd.m_hWnd;
    // This is the Windows function, not the member. The object learns of the end through its
    // window procedure, then clears m_hWnd and runs PostNcDestroy once.
    DestroyWindow(h);
    EXPECT_EQ(wnd.m_hWnd, nullptr);
    EXPECT_EQ(ends, 1);

    // Attached without subclassing: the object never sees the messages, but forgets the window.
    HWND other = Make(WS_POPUP, nullptr, 0, 0, 10, 10);
    CWnd attached;
    attached.Attach(other);
    DestroyWindow(other);
    EXPECT_EQ(attached.m_hWnd, nullptr);
    EXPECT_EQ(CWnd::FromHandlePermanent(other), nullptr);
}

TEST(CWndObjects, TheDestructorDestroysAWindowTheObjectStillHas) {
    HWND h = nullptr;
    {
        CWnd wnd;
        ASSERT_TRUE(wnd.CreateEx(0, testwin::ClassName(), "", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr));
        h = wnd.m_hWnd;
        // Cleared inside the scope, after creation, so that the WM_DESTROY counted below comes
        // from the destructor.
        Log().clear();
    }
    EXPECT_FALSE(IsWindow(h));
    EXPECT_EQ(testwin::Count(h, WM_DESTROY), 1);
}

TEST(CWndObjects, CreateMakesAChildWithTheIdAndTheDefaultClass) {
    CWnd parent;
    ASSERT_TRUE(
        parent.CreateEx(0, nullptr, "parent", WS_POPUP | WS_CAPTION, 10, 10, 300, 200, nullptr, nullptr));
    CWnd child;
    // Only WS_VISIBLE is passed. Create adds WS_CHILD itself, which the style check below relies
    // on.
    ASSERT_TRUE(child.Create(nullptr, "child", WS_VISIBLE, CRect(5, 6, 55, 26), &parent, 1234));
    EXPECT_EQ(child.GetDlgCtrlID(), 1234);
    EXPECT_TRUE(child.GetStyle() & WS_CHILD);
    EXPECT_EQ(parent.GetDlgItem(1234), &child);
    EXPECT_EQ(child.GetParent(), &parent);
    // rfind with position 0 tests for a prefix. A null class name makes the framework supply a
    // class of its own, whose name starts with "Afx:".
    EXPECT_EQ(wm::ClassNameOf(child.m_hWnd).rfind("Afx:", 0), 0u);
    CString text;
    parent.GetDlgItemText(1234, text);
    EXPECT_EQ(text, CString("child"));
    EXPECT_EQ(parent.GetDlgItem(999), nullptr);
    parent.DestroyWindow();
    EXPECT_EQ(child.m_hWnd, nullptr) << "destroying the parent ended the child's window too";
}

TEST(CWndObjects, GeometryMembersWorkInTheParentsClientCoordinates) {
    CWnd parent;
    ASSERT_TRUE(parent.CreateEx(0, nullptr, "", WS_POPUP | WS_CAPTION | WS_VISIBLE, 100, 100, 400, 300,
                                nullptr, nullptr));
    CWnd child;
    ASSERT_TRUE(child.Create(nullptr, "", WS_VISIBLE, CRect(20, 30, 120, 60), &parent, 1));
    CRect rc;
    child.GetWindowRect(&rc);
    parent.ScreenToClient(&rc);
    EXPECT_EQ(rc, CRect(20, 30, 120, 60));
    parent.ClientToScreen(&rc);
    // The client area of the parent starts 3 to the right of and 21 below its window corner, so x
    // is 100 + 3 + 20 = 123 and y is 100 + 21 + 30 = 151. The size of 100 x 30 is kept.
    EXPECT_EQ(rc, CRect(123, 151, 223, 181));
    CRect mapped(0, 0, 10, 10);
    // Maps from the child's client area to the parent's. The child has no border yet, so its
    // origin is simply its position, (20, 30).
    child.MapWindowPoints(&parent, &mapped);
    EXPECT_EQ(mapped, CRect(20, 30, 30, 40));

    // Z order after another window, through CWnd and the special places.
    CWnd second;
    ASSERT_TRUE(second.Create(nullptr, "", WS_VISIBLE, CRect(0, 0, 1, 1), &parent, 2));
    second.SetWindowPos(&CWnd::wndTop, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    EXPECT_EQ(parent.GetTopWindow(), &second);
    // The first argument names the window to be placed behind, so second ends up directly below
    // child. The zeros are ignored because of SWP_NOMOVE and SWP_NOSIZE.
    second.SetWindowPos(&child, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    EXPECT_EQ(child.GetNextWindow(), &second);

    EXPECT_TRUE(child.ModifyStyle(0, WS_DISABLED));
    EXPECT_FALSE(child.IsWindowEnabled());
    EXPECT_FALSE(child.ModifyStyle(0, WS_DISABLED)) << "nothing changed";
    EXPECT_TRUE(child.ModifyStyleEx(0, WS_EX_CLIENTEDGE, SWP_FRAMECHANGED));
    child.GetClientRect(&rc);
    // The client edge takes 2 pixels on each side: 100 - 4 = 96 and 30 - 4 = 26. SWP_FRAMECHANGED
    // is what makes the window work out its client area anew.
    EXPECT_EQ(rc, CRect(0, 0, 96, 26));
    parent.DestroyWindow();
}

TEST(CWndObjects, CenterWindowOverTheOwnerTheParentOrTheWorkArea) {
    CWnd owner;
    ASSERT_TRUE(owner.CreateEx(0, nullptr, "", WS_POPUP | WS_VISIBLE, 100, 100, 400, 300, nullptr, nullptr));
    CWnd dlg;
    ASSERT_TRUE(dlg.CreateEx(0, nullptr, "", WS_POPUP, 0, 0, 200, 100, owner.m_hWnd, nullptr));
    dlg.CenterWindow();
    CRect rc;
    dlg.GetWindowRect(&rc);
    // The owner's centre is (300, 250); half of 200 x 100 taken off gives the corner (200, 200).
    EXPECT_EQ(rc, CRect(200, 200, 400, 300));

    CWnd lone;
    ASSERT_TRUE(lone.CreateEx(0, nullptr, "", WS_POPUP, 0, 0, 280, 84, nullptr, nullptr));
    lone.CenterWindow();
    lone.GetWindowRect(&rc);
    // (1280 - 280) / 2 = 500 and (984 - 84) / 2 = 450.
    EXPECT_EQ(rc, CRect(500, 450, 780, 534)) << "the middle of the 1280 x 984 work area";

    CWnd child;
    ASSERT_TRUE(child.Create(nullptr, "", WS_VISIBLE, CRect(0, 0, 100, 50), &owner, 3));
    child.CenterWindow();
    child.GetWindowRect(&rc);
    owner.ScreenToClient(&rc);
    // A child is centred in its parent's client area, 400 x 300 here as the owner has no frame:
    // (400 - 100) / 2 = 150 and (300 - 50) / 2 = 125.
    EXPECT_EQ(rc, CRect(150, 125, 250, 175));
    // A window larger than the area stays at its edge.
    CWnd huge;
    ASSERT_TRUE(huge.CreateEx(0, nullptr, "", WS_POPUP, 0, 0, 2000, 100, nullptr, nullptr));
    huge.CenterWindow();
    huge.GetWindowRect(&rc);
    // Plain centring would give (1280 - 2000) / 2 = -360, which would put the left edge off the
    // screen.
    EXPECT_EQ(rc.left, 0);
    // The owner comes last because destroying it would take child and dlg along.
    for (CWnd* w : {&huge, &child, &lone, &dlg, &owner}) {
        w->DestroyWindow();
    }
}

TEST(CWndObjects, RelationsWalkParentsAndOwners) {
    CFrameWnd frame;
    ASSERT_TRUE(frame.CreateEx(0, nullptr, "frame", WS_OVERLAPPEDWINDOW, 0, 0, 600, 400, nullptr, nullptr));
    CWnd view;
    ASSERT_TRUE(view.Create(nullptr, "", WS_VISIBLE, CRect(0, 0, 100, 100), &frame, 1));
    CWnd item;
    ASSERT_TRUE(item.Create(nullptr, "", WS_VISIBLE, CRect(0, 0, 10, 10), &view, 2));
    CWnd popup;
    // item is a child window and cannot own a popup. Windows takes its top-level window instead,
    // which is why GetOwner gives frame below.
    ASSERT_TRUE(popup.CreateEx(0, nullptr, "", WS_POPUP, 0, 0, 50, 50, item.m_hWnd, nullptr));
    CWnd popupItem;
    ASSERT_TRUE(popupItem.Create(nullptr, "", WS_VISIBLE, CRect(0, 0, 5, 5), &popup, 3));

    EXPECT_EQ(item.GetParentFrame(), &frame);
    EXPECT_EQ(frame.GetParentFrame(), nullptr);
    item.GetParentFrame()->SetMessageText("状态");
    EXPECT_EQ(frame.m_strMessageText, CString("状态"));
    EXPECT_EQ(item.GetTopLevelParent(), &frame);
    EXPECT_EQ(popupItem.GetTopLevelParent(), &frame) << "through the popup's owner";
    // This goes up a single step, to the parent, while GetTopLevelParent carries on through owners
    // to the end.
    EXPECT_EQ(popupItem.GetParentOwner(), &popup);
    EXPECT_EQ(popup.GetOwner(), &frame);
    EXPECT_TRUE(frame.IsChild(&item));
    // The item is a grandchild of the frame, so the search has to go down through view; GetDlgItem
    // looks at direct children only.
    EXPECT_EQ(frame.GetDescendantWindow(2), &item);
    EXPECT_EQ(CWnd::FindWindow(nullptr, "frame"), &frame);
    EXPECT_EQ(CWnd::GetDesktopWindow()->m_hWnd, GetDesktopWindow());
    frame.DestroyWindow();
    EXPECT_EQ(popup.m_hWnd, nullptr) << "owned windows go with their owner";
}

TEST(CWndObjects, TextFontIconTimerAndFocusMembers) {
    CWnd wnd;
    ASSERT_TRUE(
        wnd.CreateEx(0, testwin::ClassName(), "", WS_POPUP | WS_VISIBLE, 0, 0, 100, 100, nullptr, nullptr));
    wnd.SetWindowText("提示");
    char buf[8];
    // Lengths are in bytes: two Chinese characters take 4 in GBK, and the terminating zero is not
    // counted.
    EXPECT_EQ(wnd.GetWindowText(buf, sizeof buf), 4);
    EXPECT_EQ(wnd.GetWindowTextLength(), 4);

    CFont font;
    // The size is in tenths of a point. 9 points at 96 dpi are 9 x 96 / 72 = 12 pixels, and the
    // negative lfHeight means character height rather than cell height.
    ASSERT_TRUE(font.CreatePointFont(90, "宋体"));
    wnd.SetFont(&font);
    CFont* got = wnd.GetFont();
    ASSERT_NE(got, nullptr);
    EXPECT_EQ(got, &font) << "the permanent font object of the handle";
    LOGFONT lf{};
    got->GetLogFont(&lf);
    EXPECT_EQ(lf.lfHeight, -12);

    HICON icon = AfxGetApp() ? AfxGetApp()->LoadIcon(6274) : LoadIconA(nullptr, MAKEINTRESOURCE(6274));
    // SetIcon returns the icon it replaces, hence null the first time. The big and the small icon
    // are kept apart, so the small one stays unset.
    EXPECT_EQ(wnd.SetIcon(icon, TRUE), nullptr);
    EXPECT_EQ(wnd.GetIcon(TRUE), icon);
    EXPECT_EQ(wnd.GetIcon(FALSE), nullptr);

    EXPECT_EQ(wnd.SetTimer(1, 1000, nullptr), 1u);
    EXPECT_TRUE(wm::HasTimer(wnd.m_hWnd, 1));
    EXPECT_TRUE(wnd.KillTimer(1));

    CWnd child;
    ASSERT_TRUE(child.Create(nullptr, "", WS_VISIBLE | WS_TABSTOP, CRect(0, 0, 10, 10), &wnd, 9));
    child.SetFocus();
    EXPECT_EQ(CWnd::GetFocus(), &child);
    EXPECT_EQ(wnd.SendMessage(WM_USER + 77), 0);
    wnd.DestroyWindow();
}

} // namespace
