// GDI objects and device contexts: handle tables, attributes, selection and
// the drawing log. Text measuring is in text_metrics.cpp.
#include "win/gdi.h"
#include "win/gdi_internal.h"

#include "win/errors.h"
#include "win/message_queue.h"
#include "win/messages.h"
#include "win/window_table.h"

#include <cstring>
#include <map>
#include <memory>

namespace wm::gdi {

// What an object handle stands for. The type decides which one of font, brush, pen and bitmap is
// meaningful; the others stay zeroed. A bitmap is kept as a size only, without pixels.
struct Object {
    DWORD type = 0;       // OBJ_FONT, OBJ_BRUSH, OBJ_PEN, OBJ_BITMAP
    // DeleteObject answers TRUE for such an object but keeps it, and LiveObjectCount leaves it
    // out.
    bool lasting = false; // stock objects and system-colour brushes
    LOGFONTA font{};
    LOGBRUSH brush{};
    LOGPEN pen{};
    SIZE bitmap{};
};

// One SaveDC level. It holds handles, not copies of the objects, so an object deleted between
// saving and restoring comes back as a dead handle.
struct Saved {
    HGDIOBJ font, brush, pen, bitmap;
    COLORREF text, bk;
    int bkMode;
};

// The state of one device context. Selected objects are held by handle and looked up again when
// needed, so deleting a selected object leaves no dangling pointer here. The defaults are black
// text on an opaque white background.
struct Dc {
    HWND hwnd = nullptr;
    bool memory = false;
    bool released = false;
    HGDIOBJ font = nullptr;
    HGDIOBJ brush = nullptr;
    HGDIOBJ pen = nullptr;
    HGDIOBJ bitmap = nullptr;
    COLORREF text = 0x000000;
    COLORREF bk = 0xFFFFFF;
    int bkMode = OPAQUE;
    POINT pos{0, 0};
    std::vector<Saved> saved;
};

namespace {

// All the state of this module. Both maps are keyed by the numeric handle value, and std::map
// keeps the address of an entry stable while others are added, so a pointer from FindObject or
// FindDc holds until that entry is erased.
struct Tables {
    std::map<uintptr_t, Object> objects;
    std::map<uintptr_t, Dc> dcs;
    HGDIOBJ stock[20] = {};
    HBRUSH sysBrushes[32] = {};
    HFONT dialogFont = nullptr;
    // The next handle value, shared by objects and contexts, so one number is never in both maps.
    // It starts far above 32 because BrushArg reads the values 1 to 32 as system colours.
    uintptr_t next = 0x00C00000;
    int openDcs = 0;
    std::vector<DrawRecord> log;
};

Tables& G();

// Files a copy of the object under a fresh handle. Values go up by 4 and are not handed out again
// after deletion, so a stale handle finds nothing instead of a newer object.
HGDIOBJ NewObject(const Object& o) {
    Tables& t = G();
    const uintptr_t h = t.next;
    t.next += 4;
    t.objects.emplace(h, o);
    return reinterpret_cast<HGDIOBJ>(h);
}

LOGFONTA MakeFont(LONG height, LONG weight, BYTE charset, const char* face) {
    LOGFONTA lf{};
    lf.lfHeight = height;
    lf.lfWeight = weight;
    lf.lfCharSet = charset;
    // The structure starts zeroed and at most LF_FACESIZE - 1 bytes are copied, so the name ends
    // in a zero byte even when it is cut.
    std::strncpy(lf.lfFaceName, face, LF_FACESIZE - 1);
    return lf;
}

Object FontObject(const LOGFONTA& lf, bool lasting) {
    Object o;
    o.type = OBJ_FONT;
    o.lasting = lasting;
    o.font = lf;
    return o;
}

Object BrushObject(UINT style, COLORREF c, bool lasting) {
    Object o;
    o.type = OBJ_BRUSH;
    o.lasting = lasting;
    o.brush = {style, c, 0};
    return o;
}

Object PenObject(UINT style, int width, COLORREF c, bool lasting) {
    Object o;
    o.type = OBJ_PEN;
    o.lasting = lasting;
    o.pen = {style, {width, 0}, c};
    return o;
}

// Builds the tables on first use, so they are ready even for a call made while other globals are
// being constructed. They are never freed, which keeps handles usable during program exit as well.
Tables& G() {
    static Tables* t = [] {
        auto* tables = new Tables;
        Tables& g = *tables;
        // Repeats the work of NewObject on the local tables. NewObject calls G(), and entering G()
        // again while its static is still being initialised is undefined behaviour. The first
        // handle given here, to WHITE_BRUSH, is 0x00C00000 and the next is 0x00C00004.
        auto stock = [&](int i, const Object& o) {
            const uintptr_t h = g.next;
            g.next += 4;
            g.objects.emplace(h, o);
            g.stock[i] = reinterpret_cast<HGDIOBJ>(h);
        };
        stock(WHITE_BRUSH, BrushObject(BS_SOLID, RGB(255, 255, 255), true));
        stock(LTGRAY_BRUSH, BrushObject(BS_SOLID, RGB(192, 192, 192), true));
        stock(GRAY_BRUSH, BrushObject(BS_SOLID, RGB(128, 128, 128), true));
        stock(DKGRAY_BRUSH, BrushObject(BS_SOLID, RGB(64, 64, 64), true));
        stock(BLACK_BRUSH, BrushObject(BS_SOLID, RGB(0, 0, 0), true));
        stock(NULL_BRUSH, BrushObject(BS_NULL, 0, true));
        stock(WHITE_PEN, PenObject(PS_SOLID, 1, RGB(255, 255, 255), true));
        stock(BLACK_PEN, PenObject(PS_SOLID, 1, RGB(0, 0, 0), true));
        stock(NULL_PEN, PenObject(PS_NULL, 1, 0, true));
        stock(OEM_FIXED_FONT, FontObject(MakeFont(12, FW_NORMAL, OEM_CHARSET, "Terminal"), true));
        stock(ANSI_FIXED_FONT, FontObject(MakeFont(12, FW_NORMAL, ANSI_CHARSET, "Courier"), true));
        stock(ANSI_VAR_FONT, FontObject(MakeFont(12, FW_NORMAL, ANSI_CHARSET, "MS Sans Serif"), true));
        stock(SYSTEM_FONT, FontObject(MakeFont(16, FW_BOLD, GB2312_CHARSET, "System"), true));
        stock(DEVICE_DEFAULT_FONT, FontObject(MakeFont(16, FW_BOLD, GB2312_CHARSET, "System"), true));
        stock(SYSTEM_FIXED_FONT, FontObject(MakeFont(16, FW_NORMAL, GB2312_CHARSET, "Fixedsys"), true));
        // A negative height gives the character height without internal leading: 12 pixels at 96
        // dpi are 12 * 72 / 96 = 9 points.
        stock(DEFAULT_GUI_FONT, FontObject(MakeFont(-12, FW_NORMAL, GB2312_CHARSET, "宋体"), true));
        stock(DC_BRUSH, BrushObject(BS_SOLID, RGB(255, 255, 255), true));
        stock(DC_PEN, PenObject(PS_SOLID, 1, RGB(0, 0, 0), true));
        return tables;
    }();
    return *t;
}

} // namespace

// Null for an unknown or deleted handle, and for the handle of a context. The pointer must not be
// used after the object is deleted.
Object* FindObject(HGDIOBJ h) {
    auto& m = G().objects;
    auto it = m.find(reinterpret_cast<uintptr_t>(h));
    return it == m.end() ? nullptr : &it->second;
}

Dc* FindDc(HDC h) {
    auto& m = G().dcs;
    auto it = m.find(reinterpret_cast<uintptr_t>(h));
    return it == m.end() ? nullptr : &it->second;
}

// The font a context measures with (its selected font, or the system font when
// that font is gone).
LOGFONTA FontOf(HDC hdc) {
    Dc* dc = FindDc(hdc);
    Object* o = dc ? FindObject(dc->font) : nullptr;
    if (o && o->type == OBJ_FONT) {
        return o->font;
    }
    // The stock system font is lasting and can't be erased, so this lookup always finds it. An
    // unknown context gets this font too.
    return FindObject(G().stock[SYSTEM_FONT])->font;
}

// Adds a call to the drawing log, stamped with the context's window, colours and background mode
// as they are now; later changes to the context don't alter it. A record without an object gets
// the selected font. With an unknown context it is logged as passed in.
void Record(HDC hdc, DrawRecord r) {
    Dc* dc = FindDc(hdc);
    if (dc) {
        r.hwnd = dc->hwnd;
        r.textColor = dc->text;
        r.bkColor = dc->bk;
        r.bkMode = dc->bkMode;
        if (!r.object) {
            r.object = dc->font;
        }
    }
    G().log.push_back(std::move(r));
}

namespace {

HDC NewDc(HWND hwnd, bool memory) {
    Tables& t = G();
    const uintptr_t h = t.next;
    t.next += 4;
    Dc dc;
    dc.hwnd = hwnd;
    dc.memory = memory;
    // A new context starts with stock objects selected. These can't be deleted, so putting them
    // back before the context is freed works at any time. No bitmap is selected at first.
    dc.font = t.stock[SYSTEM_FONT];
    dc.brush = t.stock[WHITE_BRUSH];
    dc.pen = t.stock[BLACK_PEN];
    t.dcs.emplace(h, dc);
    // Only window contexts are counted. FreeDc makes the same test, and the two must agree or
    // OpenDCCount drifts.
    if (!memory) {
        ++t.openDcs;
    }
    return reinterpret_cast<HDC>(h);
}

// Drops the context with its saved levels. The objects selected in it live on and remain the
// caller's to delete.
void FreeDc(HDC hdc) {
    Tables& t = G();
    auto it = t.dcs.find(reinterpret_cast<uintptr_t>(hdc));
    if (it == t.dcs.end()) {
        return;
    }
    if (!it->second.memory) {
        --t.openDcs;
    }
    t.dcs.erase(it);
}

} // namespace
} // namespace wm::gdi

using namespace wm::gdi;

// ---- Device contexts -----------------------------------------------------------

HDC GetDC(HWND hWnd) {
    // A null window is accepted and gives a context tied to no window. Otherwise each call makes a
    // new context with default settings; nothing is carried over from an earlier one of the same
    // window.
    if (hWnd && !wm::detail::FindAnyOrFail(hWnd)) {
        return nullptr;
    }
    return NewDc(hWnd, false);
}

HDC GetWindowDC(HWND hWnd) {
    return GetDC(hWnd);
}

int ReleaseDC(HWND, HDC hDC) {
    Dc* dc = FindDc(hDC);
    // Memory contexts are refused here and go through DeleteDC. A second release of the same
    // handle also ends here with 0, since the first one erased it.
    if (!dc || dc->memory) {
        return 0;
    }
    FreeDc(hDC);
    return 1;
}

// The context passed in is not consulted, so its font, colours and other settings are not
// inherited.
HDC CreateCompatibleDC(HDC) {
    return NewDc(nullptr, true);
}

BOOL DeleteDC(HDC hdc) {
    Dc* dc = FindDc(hdc);
    if (!dc) {
        return FALSE;
    }
    FreeDc(hdc);
    return TRUE;
}

HWND WindowFromDC(HDC hDC) {
    Dc* dc = FindDc(hDC);
    return dc ? dc->hwnd : nullptr;
}

HDC BeginPaint(HWND hWnd, LPPAINTSTRUCT lpPaint) {
    wm::detail::Window* w = wm::detail::Find(hWnd);
    if (!w || !lpPaint) {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return nullptr;
    }
    std::memset(lpPaint, 0, sizeof *lpPaint);
    const SIZE client = wm::detail::ClientSize(*w);
    // Must be read before the invalid mark is cleared below. Without a pending invalid area, the
    // whole client area is reported.
    lpPaint->rcPaint = w->paint.invalid ? w->paint.lastInvalid : RECT{0, 0, client.cx, client.cy};
    const bool erase = w->paint.erase;
    // Both marks are cleared before WM_ERASEBKGND is sent, so an invalidation made by its handler
    // is kept for a later paint instead of being wiped here. The erase mark is copied first
    // because it decides whether to send the message.
    w->paint.invalid = false;
    w->paint.erase = false;
    HDC hdc = NewDc(hWnd, false);
    lpPaint->hdc = hdc;
    lpPaint->fErase = TRUE;
    if (erase) {
        // The handler draws through the context just made, passed as wParam. A nonzero answer
        // means it erased the background, so fErase becomes FALSE. The window pointer is not used
        // after this call, whose handler may change the window.
        const LRESULT erased = SendMessageA(hWnd, WM_ERASEBKGND, reinterpret_cast<WPARAM>(hdc), 0);
        lpPaint->fErase = erased ? FALSE : TRUE;
    }
    return hdc;
}

BOOL EndPaint(HWND hWnd, const PAINTSTRUCT* lpPaint) {
    if (!lpPaint) {
        return FALSE;
    }
    return ReleaseDC(hWnd, lpPaint->hdc) ? TRUE : FALSE;
}

int SaveDC(HDC hdc) {
    Dc* dc = FindDc(hdc);
    if (!dc) {
        return 0;
    }
    dc->saved.push_back({dc->font, dc->brush, dc->pen, dc->bitmap, dc->text, dc->bk, dc->bkMode});
    // The level number is the depth after saving, so the first save answers 1 and 0 is free to
    // mean failure.
    return static_cast<int>(dc->saved.size());
}

BOOL RestoreDC(HDC hdc, int nSavedDC) {
    Dc* dc = FindDc(hdc);
    if (!dc || dc->saved.empty()) {
        return FALSE;
    }
    const int n = static_cast<int>(dc->saved.size());
    // A negative number counts back from the newest level. With three levels saved, -1 gives 3 + 1
    // - 1 = 3, the newest, and -3 gives 1, the oldest. Zero stays zero and is refused by the range
    // check.
    const int level = nSavedDC < 0 ? n + 1 + nSavedDC : nSavedDC;
    if (level < 1 || level > n) {
        return FALSE;
    }
    // Copied before the resize, which destroys this entry. The restored level and all newer ones
    // are dropped: restoring level 2 of 3 leaves only level 1.
    const Saved s = dc->saved[static_cast<size_t>(level - 1)];
    dc->saved.resize(static_cast<size_t>(level - 1));
    dc->font = s.font;
    dc->brush = s.brush;
    dc->pen = s.pen;
    dc->bitmap = s.bitmap;
    dc->text = s.text;
    dc->bk = s.bk;
    dc->bkMode = s.bkMode;
    return TRUE;
}

int GetDeviceCaps(HDC, int index) {
    switch (index) {
    case LOGPIXELSX:
    case LOGPIXELSY:
        return 96;
    case HORZRES:
        return GetSystemMetrics(SM_CXSCREEN);
    case VERTRES:
        return GetSystemMetrics(SM_CYSCREEN);
    case HORZSIZE:
        // Pixels to millimetres at the 96 dpi reported above: 25.4 mm per inch is 254 / 960 mm per
        // pixel. A width of 960 pixels gives 254 mm.
        return GetSystemMetrics(SM_CXSCREEN) * 254 / 960;
    case VERTSIZE:
        return GetSystemMetrics(SM_CYSCREEN) * 254 / 960;
    case BITSPIXEL:
        return 32;
    case PLANES:
        return 1;
    case NUMCOLORS:
        return -1;
    default:
        return 0;
    }
}

// ---- Objects ----------------------------------------------------------------------

HGDIOBJ GetStockObject(int i) {
    // The limit is the size of the stock array. A number inside it that has no stock object, such
    // as 15, answers null as well.
    if (i < 0 || i >= 20) {
        return nullptr;
    }
    return G().stock[i];
}

namespace {
// Where a DC keeps its selected object of a type; null for a type it does not select.
HGDIOBJ* SlotOf(Dc& dc, UINT type) {
    switch (type) {
    case OBJ_FONT:
        return &dc.font;
    case OBJ_BRUSH:
        return &dc.brush;
    case OBJ_PEN:
        return &dc.pen;
    case OBJ_BITMAP:
        return &dc.bitmap;
    default:
        return nullptr;
    }
}
} // namespace

// Puts the object in the slot for its type and answers the handle that was there, which callers
// keep in order to put it back. The type comes from the object itself, so selecting a pen leaves
// the font, brush and bitmap alone.
HGDIOBJ SelectObject(HDC hdc, HGDIOBJ h) {
    Dc* dc = FindDc(hdc);
    Object* o = FindObject(h);
    if (!dc || !o) {
        SetLastError(ERROR_INVALID_HANDLE);
        return nullptr;
    }
    HGDIOBJ* slot = SlotOf(*dc, o->type);
    if (!slot) {
        return nullptr;
    }
    HGDIOBJ old = *slot;
    *slot = h;
    return old;
}

HGDIOBJ GetCurrentObject(HDC hdc, UINT type) {
    Dc* dc = FindDc(hdc);
    if (!dc) {
        return nullptr;
    }
    const HGDIOBJ* slot = SlotOf(*dc, type);
    return slot ? *slot : nullptr;
}

// Doesn't look at whether a context still has the object selected. Such a context keeps the dead
// handle, and FontOf then falls back to the system font.
BOOL DeleteObject(HGDIOBJ ho) {
    Object* o = FindObject(ho);
    if (!o) {
        return FALSE;
    }
    if (!o->lasting) {
        G().objects.erase(reinterpret_cast<uintptr_t>(ho));
    }
    return TRUE;
}

DWORD GetObjectType(HGDIOBJ h) {
    // Objects and contexts draw their handles from one counter, so at most one of the two lookups
    // can succeed and their order doesn't matter.
    if (Object* o = FindObject(h)) {
        return o->type;
    }
    if (Dc* dc = FindDc(static_cast<HDC>(h))) {
        return dc->memory ? OBJ_MEMDC : OBJ_DC;
    }
    return 0;
}

int GetObjectA(HANDLE h, int c, LPVOID pv) {
    Object* o = FindObject(h);
    if (!o || c < 0) {
        return 0;
    }
    const void* src = nullptr;
    int size = 0;
    BITMAP bm{};
    switch (o->type) {
    case OBJ_FONT:
        src = &o->font;
        size = sizeof(LOGFONTA);
        break;
    case OBJ_BRUSH:
        src = &o->brush;
        size = sizeof(LOGBRUSH);
        break;
    case OBJ_PEN:
        src = &o->pen;
        size = sizeof(LOGPEN);
        break;
    case OBJ_BITMAP:
        bm.bmWidth = o->bitmap.cx;
        bm.bmHeight = o->bitmap.cy;
        // Four bytes per pixel at 32 bits, so rows need no padding: a width of 10 gives 40 bytes.
        // The bits pointer stays null, as there are no pixels.
        bm.bmWidthBytes = o->bitmap.cx * 4;
        bm.bmPlanes = 1;
        bm.bmBitsPixel = 32;
        src = &bm;
        size = sizeof(BITMAP);
        break;
    default:
        return 0;
    }
    // Without a buffer the call answers the size needed, whatever the count. With one, it copies
    // no more than the smaller of the count and the structure, so a short buffer gets just the
    // leading bytes.
    if (!pv) {
        return size;
    }
    const int n = c < size ? c : size;
    std::memcpy(pv, src, static_cast<size_t>(n));
    return n;
}

HFONT CreateFontIndirectA(const LOGFONTA* lplf) {
    if (!lplf) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    LOGFONTA lf = *lplf;
    // The caller's array may lack a terminator, so the last byte of the copy is forced to zero.
    lf.lfFaceName[LF_FACESIZE - 1] = '\0';
    return static_cast<HFONT>(NewObject(FontObject(lf, false)));
}

HFONT CreateFontA(int cHeight, int cWidth, int cEscapement, int cOrientation, int cWeight, DWORD bItalic,
                  DWORD bUnderline, DWORD bStrikeOut, DWORD iCharSet, DWORD iOutPrecision,
                  DWORD iClipPrecision, DWORD iQuality, DWORD iPitchAndFamily, LPCSTR pszFaceName) {
    LOGFONTA lf{};
    lf.lfHeight = cHeight;
    lf.lfWidth = cWidth;
    lf.lfEscapement = cEscapement;
    lf.lfOrientation = cOrientation;
    lf.lfWeight = cWeight;
    lf.lfItalic = static_cast<BYTE>(bItalic);
    lf.lfUnderline = static_cast<BYTE>(bUnderline);
    lf.lfStrikeOut = static_cast<BYTE>(bStrikeOut);
    lf.lfCharSet = static_cast<BYTE>(iCharSet);
    lf.lfOutPrecision = static_cast<BYTE>(iOutPrecision);
    lf.lfClipPrecision = static_cast<BYTE>(iClipPrecision);
    lf.lfQuality = static_cast<BYTE>(iQuality);
    lf.lfPitchAndFamily = static_cast<BYTE>(iPitchAndFamily);
    if (pszFaceName) {
        // The structure is zeroed above, so a longer name is cut and still terminated. A null name
        // leaves the face empty.
        std::strncpy(lf.lfFaceName, pszFaceName, LF_FACESIZE - 1);
    }
    return CreateFontIndirectA(&lf);
}

HBRUSH CreateSolidBrush(COLORREF color) {
    return static_cast<HBRUSH>(NewObject(BrushObject(BS_SOLID, color, false)));
}

HBRUSH CreateBrushIndirect(const LOGBRUSH* plbrush) {
    if (!plbrush) {
        return nullptr;
    }
    Object o = BrushObject(plbrush->lbStyle, plbrush->lbColor, false);
    o.brush.lbHatch = plbrush->lbHatch;
    return static_cast<HBRUSH>(NewObject(o));
}

HPEN CreatePen(int iStyle, int cWidth, COLORREF color) {
    return static_cast<HPEN>(NewObject(PenObject(static_cast<UINT>(iStyle), cWidth, color, false)));
}

HBITMAP CreateCompatibleBitmap(HDC, int cx, int cy) {
    Object o;
    o.type = OBJ_BITMAP;
    // Negative sizes become 0, so a bitmap object never reports a negative width or height.
    o.bitmap = {cx < 0 ? 0 : cx, cy < 0 ? 0 : cy};
    return static_cast<HBITMAP>(NewObject(o));
}

COLORREF GetSysColor(int nIndex) {
    // The position in the table is the colour index, so the order must stay as it is: an entry
    // inserted in the middle would shift every colour after it.
    static const COLORREF colors[] = {
        RGB(212, 208, 200), // COLOR_SCROLLBAR
        RGB(58, 110, 165),  // COLOR_BACKGROUND
        RGB(10, 36, 106),   // COLOR_ACTIVECAPTION
        RGB(128, 128, 128), // COLOR_INACTIVECAPTION
        RGB(212, 208, 200), // COLOR_MENU
        RGB(255, 255, 255), // COLOR_WINDOW
        RGB(0, 0, 0),       // COLOR_WINDOWFRAME
        RGB(0, 0, 0),       // COLOR_MENUTEXT
        RGB(0, 0, 0),       // COLOR_WINDOWTEXT
        RGB(255, 255, 255), // COLOR_CAPTIONTEXT
        RGB(212, 208, 200), // COLOR_ACTIVEBORDER
        RGB(212, 208, 200), // COLOR_INACTIVEBORDER
        RGB(128, 128, 128), // COLOR_APPWORKSPACE
        RGB(10, 36, 106),   // COLOR_HIGHLIGHT
        RGB(255, 255, 255), // COLOR_HIGHLIGHTTEXT
        RGB(212, 208, 200), // COLOR_BTNFACE
        RGB(128, 128, 128), // COLOR_BTNSHADOW
        RGB(128, 128, 128), // COLOR_GRAYTEXT
        RGB(0, 0, 0),       // COLOR_BTNTEXT
        RGB(212, 208, 200), // COLOR_INACTIVECAPTIONTEXT
        RGB(255, 255, 255), // COLOR_BTNHIGHLIGHT
        RGB(64, 64, 64),    // COLOR_3DDKSHADOW
        RGB(212, 208, 200), // COLOR_3DLIGHT
        RGB(0, 0, 0),       // COLOR_INFOTEXT
        RGB(255, 255, 225), // COLOR_INFOBK
        RGB(181, 181, 181), // 25
        RGB(0, 0, 128),     // COLOR_HOTLIGHT
        RGB(166, 202, 240), // COLOR_GRADIENTACTIVECAPTION
        RGB(192, 192, 192), // COLOR_GRADIENTINACTIVECAPTION
    };
    if (nIndex < 0 || nIndex >= static_cast<int>(sizeof colors / sizeof colors[0])) {
        return 0;
    }
    return colors[nIndex];
}

HBRUSH GetSysColorBrush(int nIndex) {
    if (nIndex < 0 || nIndex >= 32) {
        return nullptr;
    }
    Tables& t = G();
    if (!t.sysBrushes[nIndex]) {
        // Made on first request and kept, so the same index always answers the same handle. It has
        // to be lasting: if DeleteObject could erase it, the cached handle would go dead.
        t.sysBrushes[nIndex] =
            static_cast<HBRUSH>(NewObject(BrushObject(BS_SOLID, GetSysColor(nIndex), true)));
    }
    return t.sysBrushes[nIndex];
}

// ---- Attributes ---------------------------------------------------------------------

namespace {
// One attribute of a context: set answers the value it replaces, get the
// current one; both answer `failed` for a handle that is no context.
template <class T> T SetDcAttribute(HDC hdc, T Dc::*attribute, T value, T failed) {
    Dc* dc = FindDc(hdc);
    if (!dc) {
        return failed;
    }
    const T old = dc->*attribute;
    dc->*attribute = value;
    return old;
}

template <class T> T GetDcAttribute(HDC hdc, T Dc::*attribute, T failed) {
    const Dc* dc = FindDc(hdc);
    return dc ? dc->*attribute : failed;
}
} // namespace

COLORREF SetTextColor(HDC hdc, COLORREF color) {
    return SetDcAttribute(hdc, &Dc::text, color, CLR_INVALID);
}

COLORREF GetTextColor(HDC hdc) {
    return GetDcAttribute(hdc, &Dc::text, CLR_INVALID);
}

COLORREF SetBkColor(HDC hdc, COLORREF color) {
    return SetDcAttribute(hdc, &Dc::bk, color, CLR_INVALID);
}

COLORREF GetBkColor(HDC hdc) {
    return GetDcAttribute(hdc, &Dc::bk, CLR_INVALID);
}

int SetBkMode(HDC hdc, int mode) {
    // Other modes are refused before the context is touched. The answer 0 can't be mistaken for an
    // old mode, as TRANSPARENT is 1 and OPAQUE is 2.
    if (mode != TRANSPARENT && mode != OPAQUE) {
        return 0;
    }
    return SetDcAttribute(hdc, &Dc::bkMode, mode, 0);
}

int GetBkMode(HDC hdc) {
    return GetDcAttribute(hdc, &Dc::bkMode, 0);
}

// ---- Drawing ----------------------------------------------------------------------

namespace {
HBRUSH BrushArg(HBRUSH hbr) {
    // A brush argument may name a system colour as COLOR_xxx + 1.
    const uintptr_t v = reinterpret_cast<uintptr_t>(hbr);
    // COLOR_WINDOW is 5, so a caller passes 6 and gets the brush of index 5. The + 1 keeps colour
    // 0 apart from a null brush.
    if (v > 0 && v <= 32) {
        return GetSysColorBrush(static_cast<int>(v - 1));
    }
    return hbr;
}

// Records a rectangle call with a brush (FillRect, FrameRect); 0 for a bad DC or no rectangle.
int RecordBrushRect(wm::DrawRecord::Kind kind, HDC hDC, const RECT* lprc, HBRUSH hbr) {
    if (!FindDc(hDC) || !lprc) {
        return 0;
    }
    wm::DrawRecord r;
    r.kind = kind;
    r.rect = *lprc;
    r.object = BrushArg(hbr);
    Record(hDC, r);
    return 1;
}
} // namespace

int FillRect(HDC hDC, const RECT* lprc, HBRUSH hbr) {
    return RecordBrushRect(wm::DrawRecord::FillRect, hDC, lprc, hbr);
}

int FrameRect(HDC hDC, const RECT* lprc, HBRUSH hbr) {
    return RecordBrushRect(wm::DrawRecord::FrameRect, hDC, lprc, hbr);
}

BOOL Rectangle(HDC hdc, int left, int top, int right, int bottom) {
    Dc* dc = FindDc(hdc);
    if (!dc) {
        return FALSE;
    }
    wm::DrawRecord r;
    r.kind = wm::DrawRecord::Rectangle;
    r.rect = {left, top, right, bottom};
    // The record carries the brush that fills the rectangle; the pen of the outline is not logged.
    r.object = dc->brush;
    Record(hdc, r);
    return TRUE;
}

BOOL MoveToEx(HDC hdc, int x, int y, LPPOINT lppt) {
    Dc* dc = FindDc(hdc);
    if (!dc) {
        return FALSE;
    }
    if (lppt) {
        *lppt = dc->pos;
    }
    dc->pos = {x, y};
    return TRUE;
}

BOOL LineTo(HDC hdc, int x, int y) {
    Dc* dc = FindDc(hdc);
    if (!dc) {
        return FALSE;
    }
    wm::DrawRecord r;
    r.kind = wm::DrawRecord::Line;
    // The record's rectangle holds the two end points, not a sorted box. A line from (10, 20) to
    // (5, 20) is logged as left 10, right 5. It must be filled before the position moves to the
    // new end.
    r.rect = {dc->pos.x, dc->pos.y, x, y};
    r.object = dc->pen;
    dc->pos = {x, y};
    Record(hdc, r);
    return TRUE;
}

BOOL BitBlt(HDC hdc, int x, int y, int cx, int cy, HDC hdcSrc, int, int, DWORD) {
    if (!FindDc(hdc) || !FindDc(hdcSrc)) {
        return FALSE;
    }
    wm::DrawRecord r;
    r.kind = wm::DrawRecord::Blit;
    // The log keeps the target rectangle only. No pixels are copied, and the source position and
    // raster operation are ignored, but both contexts must exist.
    r.rect = {x, y, x + cx, y + cy};
    Record(hdc, r);
    return TRUE;
}

BOOL DrawIcon(HDC hDC, int X, int Y, HICON hIcon) {
    if (!FindDc(hDC)) {
        return FALSE;
    }
    wm::DrawRecord r;
    r.kind = wm::DrawRecord::Icon;
    // Icons are logged at the fixed size of 32 x 32 pixels, with the icon handle stored as given.
    r.rect = {X, Y, X + 32, Y + 32};
    r.object = hIcon;
    Record(hDC, r);
    return TRUE;
}

int MulDiv(int nNumber, int nNumerator, int nDenominator) {
    if (nDenominator == 0) {
        return -1;
    }
    // Two 32-bit factors always fit a 64-bit product, so only the final quotient needs a range
    // check.
    const long long p = static_cast<long long>(nNumber) * nNumerator;
    long long q = p / nDenominator;
    const long long rem = p % nDenominator;
    // Rounds half away from zero.
    const long long twice = (rem < 0 ? -rem : rem) * 2;
    // Widened before the sign is changed, since the lowest int has no positive counterpart in 32
    // bits.
    const long long den = nDenominator < 0 ? -static_cast<long long>(nDenominator) : nDenominator;
    if (twice >= den) {
        // The division cut towards zero, so rounding steps away from it. For -7 * 1 / 2, q is -3
        // with remainder -1; twice that reaches 2, giving -4. The direction comes from the
        // operands because q itself may be 0, as for -1 * 1 / 2, which gives -1.
        q += ((p < 0) != (nDenominator < 0)) ? -1 : 1;
    }
    if (q > 0x7FFFFFFFLL || q < -0x7FFFFFFFLL - 1) {
        return -1;
    }
    return static_cast<int>(q);
}

namespace wm {

// A reference to the live log, not a snapshot: later drawing adds to it, and ClearDrawLog empties
// it under the caller.
const std::vector<DrawRecord>& DrawLog() {
    return G().log;
}
void ClearDrawLog() {
    G().log.clear();
}

HFONT DefaultDialogFont() {
    Tables& t = G();
    if (!t.dialogFont) {
        LOGFONTA lf = MakeFont(-12, FW_NORMAL, GB2312_CHARSET, "宋体");
        // Made once and marked lasting, so a dialog that deletes its font can't take it from the
        // others. Its handle differs from that of DEFAULT_GUI_FONT, though the height, weight,
        // character set and face are equal.
        t.dialogFont = static_cast<HFONT>(NewObject(FontObject(lf, true)));
    }
    return t.dialogFont;
}

// Counts the contexts from GetDC, GetWindowDC and BeginPaint not yet freed; memory contexts are
// left out.
int OpenDCCount() {
    return G().openDcs;
}

int LiveObjectCount() {
    int n = 0;
    for (const auto& kv : G().objects) {
        // Lasting objects would never leave the count, so only those a caller can delete are
        // included. A number that keeps growing points to objects that are created but not
        // deleted.
        if (!kv.second.lasting) {
            ++n;
        }
    }
    return n;
}

} // namespace wm
