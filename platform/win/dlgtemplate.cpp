/*
 * Converts dialog units to pixels and files dialog templates by number with a resource module.
 * Registration and lookup share the RT_DIALOG type and the template's numeric id, so a template is
 * found under the id it held when filed.
 */
#include "win/dlgtemplate.h"

namespace {

// MulDiv's rounding: to the nearest, halves away from zero.
int ScaleRounded(int v, int num, int den) {
    // The product is taken in 64 bits so it can't overflow. For x = 3, 18 + 2 = 20 and 20 / 4 = 5;
    // for x = -3, -20 / 4 = -5.
    const long long p = static_cast<long long>(v) * num;
    const long long q = (p >= 0 ? p + den / 2 : p - den / 2) / den;
    return static_cast<int>(q);
}

} // namespace

int DialogUnitsToPixelsX(int x) {
    return ScaleRounded(x, DLG_BASEUNIT_X, 4);
}
int DialogUnitsToPixelsY(int y) {
    return ScaleRounded(y, DLG_BASEUNIT_Y, 8);
}

void DialogUnitsToPixels(RECT* pRect) {
    if (!pRect) {
        return;
    }
    pRect->left = DialogUnitsToPixelsX(pRect->left);
    pRect->right = DialogUnitsToPixelsX(pRect->right);
    pRect->top = DialogUnitsToPixelsY(pRect->top);
    pRect->bottom = DialogUnitsToPixelsY(pRect->bottom);
}

BOOL RegisterDialogTemplate(HINSTANCE hModule, const DLGTEMPLATEDEF* pTemplate) {
    if (!pTemplate) {
        return FALSE;
    }
    return SetModuleResource(hModule, RT_DIALOG, pTemplate->id, pTemplate);
}

BOOL RegisterDialogTemplates(HINSTANCE hModule, const DLGTEMPLATEDEF* const* ppTemplates, size_t nCount) {
    BOOL ok = TRUE;
    for (size_t i = 0; i < nCount; ++i) {
        // A refused entry doesn't stop the loop: the later templates are still filed.
        if (!RegisterDialogTemplate(hModule, ppTemplates ? ppTemplates[i] : nullptr)) {
            ok = FALSE;
        }
    }
    return ok;
}

const DLGTEMPLATEDEF* FindDialogTemplate(HINSTANCE hModule, LPCSTR lpTemplateName) {
    if (!IS_INTRESOURCE(lpTemplateName)) {
        return nullptr; // templates are filed by number only
    }
    const UINT id = static_cast<UINT>(reinterpret_cast<ULONG_PTR>(lpTemplateName));
    return static_cast<const DLGTEMPLATEDEF*>(FindModuleResource(hModule, RT_DIALOG, id));
}
