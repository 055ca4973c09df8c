#include "app/assembly.h"

#include "app/history_page.h"
#include "app/menus.h"
#include "app/picture_export.h"
#include "data/draw_entry.h"
#include "data/update.h"

namespace app {

void bindProgram(Program& prog) {
    data::bindDrawEntryHandlers(prog.form1, prog.session);
    // The update's state lives as long as the handlers and hooks that hold it.
    data::bindOnlineUpdate(prog.form1, prog.session, prog.resultCacheNews);
    bindHistoryPage(prog);
    bindPictureExport(prog);
    bindMenus(prog);
}

}  // namespace app
