#include "bookkeeping/CU_CONTABIL.h"

#include <QTabWidget>

void TCF_CONTABIL::buildDepreciationTab()
{
    TabDep = new QWidget;
    PageControl1->addTab(TabDep, QStringLiteral("DEPRECIAÇÃO"));
}
