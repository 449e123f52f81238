#include "pages/common/loaded_balance.h"

#include "desktop/message_box.h"
#include "engine/balance_state.h"
#include "files/balance_file_content.h"
#include "files/gray_balance_file.h"
#include "pages/common/wizard_session.h"
#include "strings/string_ids.h"

#include <QDir>

LoadedBalance LoadedBalance::start(WizardSession& session, QWidget& owner, BalanceMode mode)
{
    const WizardSelection& selection = session.selection();
    GrayBalanceFile file;
    bool read = false;
    if (!selection.fileName.isEmpty()) {
        read = file.Read(QDir(selection.folder).filePath(selection.fileName));
        if (!read)
            showMessage(&owner, Str::FileNotFound, selection.fileName);
    }
    // The state is replaced only now: while the message above was up, the
    // page that is still shown could redraw its preview of the old state.
    BalanceState& state = session.startBalance();
    LoadedBalance loaded;
    if (!read) {
        loaded.comment = selection.paperName;
        state.Load(nullptr, nullptr, mode);
        return loaded;
    }
    loaded.comment = file.comment();
    loaded.dateText = file.headerDateText();
    BalanceFileContent::load(file, state, mode);
    return loaded;
}
