// Texts of the compliance dialogs and checks that are written into the code rather than the
// string table (GBK, as every narrow literal of the module).
#pragma once

namespace compliance_text {} // namespace compliance_text
