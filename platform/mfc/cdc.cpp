// GDI object and device-context classes, with their permanent and temporary maps.
#include "mfc/cdc.h"

#include "mfc/cwnd.h"
#include "win/message_queue.h"

#include <map>
#include <typeinfo>
#include <utility>

// CDC names this struct as a friend, which lets the helpers in the unnamed namespace reach the
// private m_bTemporary. That flag marks a wrapper that only borrows its handle, so its destructor
// must not delete the GDI object.
struct GdiTempAccess {
    static void MarkTemporary(CGdiObject* p) { p->m_bTemporary = true; }
    static void MarkTemporary(CDC* p) { p->m_bTemporary = true; }
    static bool IsTemporary(const CGdiObject* p) { return p->m_bTemporary; }
    static bool IsTemporary(const CDC* p) { return p->m_bTemporary; }
};

namespace {

// The permanent maps hold wrappers entered by Attach and removed by Detach; these belong to
// whoever made them. The temporary maps own their wrappers, which FromHandle creates on demand for
// handles that have no suitable permanent wrapper.
struct GdiMaps {
    std::map<HGDIOBJ, CGdiObject*> objects;
    // Temporary objects by handle and the kind they were asked as.
    std::map<std::pair<HGDIOBJ, const std::type_info*>, CGdiObject*> tempObjects;
    // A context is always wrapped as CDC, so the handle alone is enough as the key.
    std::map<HDC, CDC*> dcs;
    std::map<HDC, CDC*> tempDcs;
    int idleCookie = 0;
};

bool SweepDeadTemporaries(void*);

// Builds the maps on first use and registers the idle sweep once, at the same moment. The maps are
// never destroyed, so a wrapper with static lifetime can still call Detach while the program
// exits.
GdiMaps& M() {
    static GdiMaps* m = [] {
        auto* maps = new GdiMaps;
        maps->idleCookie = wm::AddIdleHook(SweepDeadTemporaries, nullptr);
        return maps;
    }();
    return *m;
}

// GetObjectType gives 0 for a handle that is not valid. It recognises device contexts too, so both
// temporary maps use this test.
bool HandleAlive(HGDIOBJ h) {
    return ::GetObjectType(h) != 0;
}

// With all set, every temporary wrapper goes, even if its handle is still alive; otherwise only
// those with dead handles do. The GDI objects themselves are not deleted.
void DeleteTempObjects(bool all) {
    auto& t = M().tempObjects;
    for (auto it = t.begin(); it != t.end();) {
        if (all || !HandleAlive(it->first.first)) {
            CGdiObject* p = it->second;
            // Erasing first yields the next valid iterator and takes the wrapper out of the map
            // before it is deleted.
            it = t.erase(it);
            p->m_hObject = nullptr;
            delete p;
        } else {
            ++it;
        }
    }
}

void DeleteTempDcs(bool all) {
    auto& t = M().tempDcs;
    for (auto it = t.begin(); it != t.end();) {
        if (all || !HandleAlive(it->first)) {
            CDC* p = it->second;
            it = t.erase(it);
            // Cleared so that the wrapper refers to no context when its destructor runs.
            p->m_hDC = nullptr;
            p->m_hAttribDC = nullptr;
            delete p;
        } else {
            ++it;
        }
    }
}

// Passes false so that wrappers with live handles stay: a pointer from FromHandle outlasts idle
// time as long as its handle does, unless DeleteTempMap is called.
bool SweepDeadTemporaries(void*) {
    DeleteTempObjects(false);
    DeleteTempDcs(false);
    return false;
}

// Finds or makes the wrapper of kind T for a handle. A permanent wrapper is preferred, then an
// earlier temporary of the same kind, and only then is a new one made, so repeated calls give the
// same pointer while that wrapper lives. Null and dead handles give nullptr.
template <class T> T* ObjectFromHandle(HGDIOBJ h) {
    if (!h || !HandleAlive(h)) {
        return nullptr;
    }
    GdiMaps& m = M();
    auto it = m.objects.find(h);
    if (it != m.objects.end()) {
        // A permanent wrapper of another kind does not count. A handle attached to a CBrush is
        // found when asked for as CGdiObject, but asking for it as CPen goes on to a temporary
        // CPen.
        if (T* p = dynamic_cast<T*>(it->second)) {
            return p;
        }
    }
    // With the kind in the key, one handle can have several temporaries, and the static_cast below
    // is sure to meet a T.
    const auto key = std::make_pair(h, &typeid(T));
    auto t = m.tempObjects.find(key);
    if (t != m.tempObjects.end()) {
        return static_cast<T*>(t->second);
    }
    T* p = new T;
    // Must be set before the wrapper can be destroyed, or its destructor would delete a borrowed
    // handle. m_hObject is assigned directly because Attach would enter it in the permanent map.
    GdiTempAccess::MarkTemporary(p);
    p->m_hObject = h;
    m.tempObjects.emplace(key, p);
    return p;
}

} // namespace

IMPLEMENT_DYNAMIC(CGdiObject, CObject)
IMPLEMENT_DYNAMIC(CFont, CGdiObject)
IMPLEMENT_DYNAMIC(CBrush, CGdiObject)
IMPLEMENT_DYNAMIC(CPen, CGdiObject)
IMPLEMENT_DYNAMIC(CBitmap, CGdiObject)
IMPLEMENT_DYNAMIC(CRgn, CGdiObject)
IMPLEMENT_DYNAMIC(CDC, CObject)
IMPLEMENT_DYNAMIC(CClientDC, CDC)
IMPLEMENT_DYNAMIC(CWindowDC, CDC)
IMPLEMENT_DYNAMIC(CPaintDC, CDC)

// ---- CGdiObject -----------------------------------------------------------------

CGdiObject::~CGdiObject() {
    // A permanent wrapper owns its handle; call Detach first if the GDI object is to outlive it.
    if (!m_bTemporary) {
        DeleteObject();
    }
}

CGdiObject* PASCAL CGdiObject::FromHandle(HGDIOBJ hObject) {
    return ObjectFromHandle<CGdiObject>(hObject);
}

// Pointers obtained earlier from FromHandle for temporary wrappers are dangling after this call.
void PASCAL CGdiObject::DeleteTempMap() {
    DeleteTempObjects(true);
}

// Takes ownership of the handle and makes this wrapper the one FromHandle finds. Null is refused,
// which is how the Create functions report failure: they pass the result of the GDI call straight
// in. A wrapper that already holds a handle refuses too.
BOOL CGdiObject::Attach(HGDIOBJ hObject) {
    if (!hObject || m_hObject) {
        return FALSE;
    }
    m_hObject = hObject;
    M().objects[hObject] = this;
    return TRUE;
}

// Hands the handle, and the duty to delete it, to the caller.
HGDIOBJ CGdiObject::Detach() {
    HGDIOBJ h = m_hObject;
    if (h) {
        auto& objects = M().objects;
        auto it = objects.find(h);
        // If another wrapper has since attached the same handle, the entry is that wrapper's and
        // must stay.
        if (it != objects.end() && it->second == this) {
            objects.erase(it);
        }
    }
    m_hObject = nullptr;
    return h;
}

BOOL CGdiObject::DeleteObject() {
    if (!m_hObject) {
        return FALSE;
    }
    // Detach runs first, so the map has lost its entry by the time the handle is deleted.
    return ::DeleteObject(Detach());
}

int CGdiObject::GetObject(int nCount, LPVOID lpObject) const {
    return ::GetObjectA(m_hObject, nCount, lpObject);
}

UINT CGdiObject::GetObjectType() const {
    return ::GetObjectType(m_hObject);
}

BOOL CGdiObject::CreateStockObject(int nIndex) {
    return Attach(::GetStockObject(nIndex));
}

// ---- Kinds ------------------------------------------------------------------------

CFont* PASCAL CFont::FromHandle(HFONT hFont) {
    return ObjectFromHandle<CFont>(hFont);
}

BOOL CFont::CreateFontIndirect(const LOGFONT* lpLogFont) {
    return Attach(::CreateFontIndirectA(lpLogFont));
}

BOOL CFont::CreateFont(int nHeight, int nWidth, int nEscapement, int nOrientation, int nWeight, BYTE bItalic,
                       BYTE bUnderline, BYTE cStrikeOut, BYTE nCharSet, BYTE nOutPrecision,
                       BYTE nClipPrecision, BYTE nQuality, BYTE nPitchAndFamily, LPCTSTR lpszFacename) {
    return Attach(::CreateFontA(nHeight, nWidth, nEscapement, nOrientation, nWeight, bItalic, bUnderline,
                                cStrikeOut, nCharSet, nOutPrecision, nClipPrecision, nQuality,
                                nPitchAndFamily, lpszFacename));
}

// nPointSize is in tenths of a point, so 120 means 12 points; the conversion to pixels is left to
// CreatePointFontIndirect.
BOOL CFont::CreatePointFont(int nPointSize, LPCTSTR lpszFaceName, CDC* pDC) {
    LOGFONT lf{};
    lf.lfHeight = nPointSize;
    // The zeroed structure would otherwise ask for ANSI_CHARSET, whose value is 0.
    lf.lfCharSet = DEFAULT_CHARSET;
    if (lpszFaceName) {
        // Copies at most LF_FACESIZE - 1 characters; a longer name is cut, and the zeroed
        // structure supplies the terminator.
        for (int i = 0; i < LF_FACESIZE - 1 && lpszFaceName[i]; ++i) {
            lf.lfFaceName[i] = lpszFaceName[i];
        }
    }
    return CreatePointFontIndirect(&lf, pDC);
}

// An lfHeight of 120 becomes 120 * 96 / 720 = 16 and is stored as -16; a negative height asks for
// character height rather than cell height. The sign of the input is ignored, and so is the
// context, since the resolution is fixed.
BOOL CFont::CreatePointFontIndirect(const LOGFONT* lpLogFont, CDC*) {
    if (!lpLogFont) {
        return FALSE;
    }
    // Works on a copy, so the caller's structure keeps its height in tenths of a point.
    LOGFONT lf = *lpLogFont;
    // Tenths of a point to pixels at 96 per inch.
    lf.lfHeight = -::MulDiv(lf.lfHeight < 0 ? -lf.lfHeight : lf.lfHeight, 96, 720);
    return CreateFontIndirect(&lf);
}

int CFont::GetLogFont(LOGFONT* pLogFont) {
    return GetObject(sizeof(LOGFONT), pLogFont);
}

// A constructor has no return value, so a failed creation shows only as a null m_hObject.
CBrush::CBrush(COLORREF crColor) {
    CreateSolidBrush(crColor);
}

CBrush* PASCAL CBrush::FromHandle(HBRUSH hBrush) {
    return ObjectFromHandle<CBrush>(hBrush);
}

BOOL CBrush::CreateSolidBrush(COLORREF crColor) {
    return Attach(::CreateSolidBrush(crColor));
}

BOOL CBrush::CreateSysColorBrush(int nIndex) {
    return Attach(::GetSysColorBrush(nIndex));
}

BOOL CBrush::CreateBrushIndirect(const LOGBRUSH* lpLogBrush) {
    return Attach(::CreateBrushIndirect(lpLogBrush));
}

int CBrush::GetLogBrush(LOGBRUSH* pLogBrush) {
    return GetObject(sizeof(LOGBRUSH), pLogBrush);
}

CPen::CPen(int nPenStyle, int nWidth, COLORREF crColor) {
    CreatePen(nPenStyle, nWidth, crColor);
}

CPen* PASCAL CPen::FromHandle(HPEN hPen) {
    return ObjectFromHandle<CPen>(hPen);
}

BOOL CPen::CreatePen(int nPenStyle, int nWidth, COLORREF crColor) {
    return Attach(::CreatePen(nPenStyle, nWidth, crColor));
}

CBitmap* PASCAL CBitmap::FromHandle(HBITMAP hBitmap) {
    return ObjectFromHandle<CBitmap>(hBitmap);
}

BOOL CBitmap::CreateCompatibleBitmap(CDC* pDC, int nWidth, int nHeight) {
    return Attach(::CreateCompatibleBitmap(pDC ? pDC->m_hDC : nullptr, nWidth, nHeight));
}

// ---- CDC ----------------------------------------------------------------------------

CDC::~CDC() {
    // The window contexts call Detach in their own destructors, which run earlier. m_hDC is then
    // null here, and a context that came from GetDC or BeginPaint is not passed to DeleteDC.
    if (!m_bTemporary && m_hDC) {
        DeleteDC();
    }
}

// Same order as ObjectFromHandle: the permanent wrapper first, then an existing temporary, then a
// new one. A live CClientDC, CWindowDC or CPaintDC is found as itself, since their constructors
// use Attach.
CDC* PASCAL CDC::FromHandle(HDC hDC) {
    if (!hDC || !HandleAlive(hDC)) {
        return nullptr;
    }
    GdiMaps& m = M();
    auto it = m.dcs.find(hDC);
    if (it != m.dcs.end()) {
        return it->second;
    }
    auto t = m.tempDcs.find(hDC);
    if (t != m.tempDcs.end()) {
        return t->second;
    }
    CDC* p = new CDC;
    GdiTempAccess::MarkTemporary(p);
    p->m_hDC = hDC;
    p->m_hAttribDC = hDC;
    m.tempDcs.emplace(hDC, p);
    return p;
}

void PASCAL CDC::DeleteTempMap() {
    DeleteTempDcs(true);
}

// Follows the rules of CGdiObject::Attach and points both the output and the attribute handle at
// the same context.
BOOL CDC::Attach(HDC hDC) {
    if (!hDC || m_hDC) {
        return FALSE;
    }
    m_hDC = hDC;
    m_hAttribDC = hDC;
    M().dcs[hDC] = this;
    return TRUE;
}

HDC CDC::Detach() {
    HDC h = m_hDC;
    if (h) {
        auto& dcs = M().dcs;
        auto it = dcs.find(h);
        // Leaves the entry alone if a different wrapper now stands for this handle.
        if (it != dcs.end() && it->second == this) {
            dcs.erase(it);
        }
    }
    m_hDC = nullptr;
    m_hAttribDC = nullptr;
    return h;
}

BOOL CDC::CreateCompatibleDC(CDC* pDC) {
    return Attach(::CreateCompatibleDC(pDC ? pDC->m_hDC : nullptr));
}

BOOL CDC::DeleteDC() {
    if (!m_hDC) {
        return FALSE;
    }
    // Removes the map entry before the context is destroyed.
    return ::DeleteDC(Detach());
}

CWnd* CDC::GetWindow() const {
    return CWnd::FromHandle(::WindowFromDC(m_hDC));
}
int CDC::SaveDC() {
    return ::SaveDC(m_hDC);
}
BOOL CDC::RestoreDC(int nSavedDC) {
    return ::RestoreDC(m_hDC, nSavedDC);
}
int CDC::GetDeviceCaps(int nIndex) const {
    return ::GetDeviceCaps(m_hDC, nIndex);
}

// The previous object can be of whatever kind the stock object replaced, hence the general
// CGdiObject result.
CGdiObject* CDC::SelectStockObject(int nIndex) {
    return CGdiObject::FromHandle(::SelectObject(m_hDC, ::GetStockObject(nIndex)));
}

// Returns a wrapper for the font that was selected before, or nullptr if the call yields no live
// handle. Callers usually keep it to select it back before their own font is destroyed. The brush,
// pen and bitmap overloads work the same way.
CFont* CDC::SelectObject(CFont* pFont) {
    return CFont::FromHandle(static_cast<HFONT>(::SelectObject(m_hDC, pFont ? pFont->m_hObject : nullptr)));
}

CBrush* CDC::SelectObject(CBrush* pBrush) {
    return CBrush::FromHandle(
        static_cast<HBRUSH>(::SelectObject(m_hDC, pBrush ? pBrush->m_hObject : nullptr)));
}

CPen* CDC::SelectObject(CPen* pPen) {
    return CPen::FromHandle(static_cast<HPEN>(::SelectObject(m_hDC, pPen ? pPen->m_hObject : nullptr)));
}

CBitmap* CDC::SelectObject(CBitmap* pBitmap) {
    return CBitmap::FromHandle(
        static_cast<HBITMAP>(::SelectObject(m_hDC, pBitmap ? pBitmap->m_hObject : nullptr)));
}

CGdiObject* CDC::SelectObject(CGdiObject* pObject) {
    return CGdiObject::FromHandle(::SelectObject(m_hDC, pObject ? pObject->m_hObject : nullptr));
}

// Works on bare handles, so no temporary wrapper is made for the previous object.
HGDIOBJ CDC::SelectObject(HGDIOBJ hObject) {
    return ::SelectObject(m_hDC, hObject);
}

// Only looks up the selected object: the result is its own permanent wrapper if it has one,
// otherwise a temporary that the caller must not delete.
CFont* CDC::GetCurrentFont() const {
    return CFont::FromHandle(static_cast<HFONT>(::GetCurrentObject(m_hDC, OBJ_FONT)));
}
CBrush* CDC::GetCurrentBrush() const {
    return CBrush::FromHandle(static_cast<HBRUSH>(::GetCurrentObject(m_hDC, OBJ_BRUSH)));
}
CPen* CDC::GetCurrentPen() const {
    return CPen::FromHandle(static_cast<HPEN>(::GetCurrentObject(m_hDC, OBJ_PEN)));
}

COLORREF CDC::SetTextColor(COLORREF crColor) {
    return ::SetTextColor(m_hDC, crColor);
}
COLORREF CDC::GetTextColor() const {
    return ::GetTextColor(m_hDC);
}
COLORREF CDC::SetBkColor(COLORREF crColor) {
    return ::SetBkColor(m_hDC, crColor);
}
COLORREF CDC::GetBkColor() const {
    return ::GetBkColor(m_hDC);
}
int CDC::SetBkMode(int nBkMode) {
    return ::SetBkMode(m_hDC, nBkMode);
}
int CDC::GetBkMode() const {
    return ::GetBkMode(m_hDC);
}

CSize CDC::GetTextExtent(LPCTSTR lpszString, int nCount) const {
    // Starts at zero, so a failed measurement gives an empty size rather than stray values.
    SIZE s{0, 0};
    ::GetTextExtentPoint32A(m_hDC, lpszString, nCount, &s);
    return s;
}
CSize CDC::GetTextExtent(const CString& str) const {
    return GetTextExtent(str.GetString(), str.GetLength());
}
// Measurement goes through m_hDC in both functions, so the results are identical; m_hAttribDC
// plays no part.
CSize CDC::GetOutputTextExtent(LPCTSTR lpszString, int nCount) const {
    return GetTextExtent(lpszString, nCount);
}
CSize CDC::GetOutputTextExtent(const CString& str) const {
    return GetTextExtent(str);
}
BOOL CDC::GetTextMetrics(LPTEXTMETRIC lpMetrics) const {
    return ::GetTextMetricsA(m_hDC, lpMetrics);
}

int CDC::GetTextFace(CString& rString) const {
    // Zero-filled, so rString ends up empty if no name is written.
    char face[LF_FACESIZE] = {};
    const int n = ::GetTextFaceA(m_hDC, LF_FACESIZE, face);
    rString = face;
    return n;
}

int CDC::DrawText(LPCTSTR lpszString, int nCount, LPRECT lpRect, UINT nFormat) {
    return ::DrawTextA(m_hDC, lpszString, nCount, lpRect, nFormat);
}
int CDC::DrawText(const CString& str, LPRECT lpRect, UINT nFormat) {
    return DrawText(str.GetString(), str.GetLength(), lpRect, nFormat);
}
BOOL CDC::TextOut(int x, int y, LPCTSTR lpszString, int nCount) {
    return ::TextOutA(m_hDC, x, y, lpszString, nCount);
}
BOOL CDC::TextOut(int x, int y, const CString& str) {
    return TextOut(x, y, str.GetString(), str.GetLength());
}

BOOL CDC::ExtTextOut(int x, int y, UINT nOptions, LPCRECT lpRect, LPCTSTR lpszString, UINT nCount,
                     LPINT lpDxWidths) {
    return ::ExtTextOutA(m_hDC, x, y, nOptions, lpRect, lpszString, nCount, lpDxWidths);
}
BOOL CDC::ExtTextOut(int x, int y, UINT nOptions, LPCRECT lpRect, const CString& str, LPINT lpDxWidths) {
    return ExtTextOut(x, y, nOptions, lpRect, str.GetString(), static_cast<UINT>(str.GetLength()),
                      lpDxWidths);
}

void CDC::FillRect(LPCRECT lpRect, CBrush* pBrush) {
    ::FillRect(m_hDC, lpRect, pBrush ? static_cast<HBRUSH>(pBrush->m_hObject) : nullptr);
}
void CDC::FrameRect(LPCRECT lpRect, CBrush* pBrush) {
    ::FrameRect(m_hDC, lpRect, pBrush ? static_cast<HBRUSH>(pBrush->m_hObject) : nullptr);
}
// ETO_OPAQUE with a count of 0 paints the rectangle in the background colour and draws no text, so
// no brush is needed.
void CDC::FillSolidRect(LPCRECT lpRect, COLORREF clr) {
    ::SetBkColor(m_hDC, clr);
    ::ExtTextOutA(m_hDC, 0, 0, ETO_OPAQUE, lpRect, nullptr, 0, nullptr);
}
void CDC::FillSolidRect(int x, int y, int cx, int cy, COLORREF clr) {
    // Turns a size into edges: x = 10 and cx = 5 give left 10 and right 15, with column 15 itself
    // outside the fill.
    const RECT r{x, y, x + cx, y + cy};
    FillSolidRect(&r, clr);
}
BOOL CDC::Rectangle(int x1, int y1, int x2, int y2) {
    return ::Rectangle(m_hDC, x1, y1, x2, y2);
}
BOOL CDC::Rectangle(LPCRECT lpRect) {
    // The null check is needed because the edges are read here, before the GDI call.
    return lpRect ? ::Rectangle(m_hDC, lpRect->left, lpRect->top, lpRect->right, lpRect->bottom) : FALSE;
}
CPoint CDC::MoveTo(int x, int y) {
    // Receives the previous position, which is returned; it stays 0, 0 if the call fails.
    POINT old{0, 0};
    ::MoveToEx(m_hDC, x, y, &old);
    return old;
}
BOOL CDC::LineTo(int x, int y) {
    return ::LineTo(m_hDC, x, y);
}
// pSrcDC may be null for raster operations that use no source, such as PATCOPY.
BOOL CDC::BitBlt(int x, int y, int nWidth, int nHeight, CDC* pSrcDC, int xSrc, int ySrc, DWORD dwRop) {
    return ::BitBlt(m_hDC, x, y, nWidth, nHeight, pSrcDC ? pSrcDC->m_hDC : nullptr, xSrc, ySrc, dwRop);
}
BOOL CDC::DrawIcon(int x, int y, HICON hIcon) {
    return ::DrawIcon(m_hDC, x, y, hIcon);
}

// ---- Window contexts ------------------------------------------------------------------

CClientDC::CClientDC(CWnd* pWnd) : m_hWnd(pWnd ? pWnd->m_hWnd : nullptr) {
    // A null pWnd leads to GetDC with a null window, which means the whole screen. m_hWnd is
    // remembered because ReleaseDC needs the same window again.
    Attach(::GetDC(m_hWnd));
}
// Detach both supplies the handle to release and empties m_hDC, so the base destructor does not
// delete a context that belongs to the window system.
CClientDC::~CClientDC() {
    ::ReleaseDC(m_hWnd, Detach());
}

CWindowDC::CWindowDC(CWnd* pWnd) : m_hWnd(pWnd ? pWnd->m_hWnd : nullptr) {
    Attach(::GetWindowDC(m_hWnd));
}
// Released rather than deleted, with Detach playing the same part as in CClientDC.
CWindowDC::~CWindowDC() {
    ::ReleaseDC(m_hWnd, Detach());
}

CPaintDC::CPaintDC(CWnd* pWnd) : m_ps{}, m_hWnd(pWnd ? pWnd->m_hWnd : nullptr) {
    // BeginPaint fills m_ps, which has to stay intact until EndPaint receives it in the
    // destructor. Create this object only while handling WM_PAINT, as BeginPaint also clears the
    // update region.
    Attach(::BeginPaint(m_hWnd, &m_ps));
}
CPaintDC::~CPaintDC() {
    ::EndPaint(m_hWnd, &m_ps);
    // EndPaint takes the context from m_ps, so Detach is called just to drop the map entry and
    // keep the base destructor from deleting the handle.
    Detach();
}
