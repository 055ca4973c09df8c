#include "app/assembly.h"

#include "app/history_page.h"
#include "app/menus.h"
#include "app/picture_export.h"
#include "data/draw_entry.h"

namespace app {

void bindProgram(Program& prog) {
    data::BindDrawEntryHandlers(prog.form1, prog.session);
    bindHistoryPage(prog);
    bindPictureExport(prog);
    bindMenus(prog);
}

}  // namespace app
