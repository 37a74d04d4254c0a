#include "app/CalvexMain.h"

namespace calvex {

void CalvexMain::DoPreview_Click() {}
void CalvexMain::OptReplace_Click() {}
void CalvexMain::OptReprocess_Click() { OptReplace_Click(); }
void CalvexMain::OptRestore_Click() { OptReplace_Click(); }
void CalvexMain::CkNumNam_Click() {}
void CalvexMain::CkAppend_Click() {}
void CalvexMain::CkReverse_Click() {}
void CalvexMain::DataOrd_Click(int) {}
void CalvexMain::TxFrom_KeyPress(int) {}
void CalvexMain::TxTo_KeyPress(int) {}
void CalvexMain::TxOffset_KeyPress(int) {}
void CalvexMain::TxZeros_KeyPress(int) {}

} // namespace calvex
