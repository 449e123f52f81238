#include "pages/common/loaded_balance.h"

#include "engine/balance_state.h"
#include "files/balance_file_content.h"
#include "files/gray_balance_file.h"
#include "pages/common/wizard_session.h"
#include "platform/message_box.h"
#include "strings/string_ids.h"

#include <QDir>

LoadedBalance LoadedBalance::start(WizardSession& session, QWidget& owner)
{
    const WizardSelection& selection = session.selection();
    BalanceState& state = session.startBalance();
    LoadedBalance loaded;
    loaded.comment = selection.paperName;
    if (selection.fileName.isEmpty()) {
        state.Load(nullptr, nullptr, BalanceMode::Adjust);
        return loaded;
    }
    GrayBalanceFile file;
    if (!file.Read(QDir(selection.folder).filePath(selection.fileName))) {
        showMessage(&owner, Str::FileNotFound, selection.fileName);
        state.Load(nullptr, nullptr, BalanceMode::Adjust);
        return loaded;
    }
    loaded.comment = file.comment();
    loaded.dateText = file.headerDateText();
    BalanceFileContent::load(file, state, BalanceMode::Adjust);
    return loaded;
}
