#include "app/CalvexMain.h"

namespace calvex {

void CalvexMain::DoRename_Click() {}
void CalvexMain::UpdateStoredLists() {}
void CalvexMain::ComboRestore_Click() {}
void CalvexMain::LoadHistory() {
    HistoryCount = 0;
    History = QStringList{QString()};
}
QString CalvexMain::FindHistory(const QString&) const { return {}; }
void CalvexMain::TxFrom_Change() {}
void CalvexMain::TxTo_Change() {}
void CalvexMain::TxFrom_KeyDown(int, Qt::KeyboardModifiers) {}
void CalvexMain::Txto_KeyDown(int, Qt::KeyboardModifiers) {}

} // namespace calvex
