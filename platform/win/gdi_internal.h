// What the text measuring of the GDI model needs from its handle tables.
#pragma once

#include "win/gdi.h"

namespace wm::gdi {

struct Object;
struct Dc;
Object* FindObject(HGDIOBJ h);
Dc* FindDc(HDC h);
// The font a context measures with: its selected font, or the system font when
// that font was deleted.
LOGFONTA FontOf(HDC hdc);
// Appends a drawing record, filled in with the context's window and colours.
void Record(HDC hdc, DrawRecord r);

} // namespace wm::gdi
