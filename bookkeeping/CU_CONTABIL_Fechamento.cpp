#include "bookkeeping/CU_CONTABIL.h"

#include <QTabWidget>

void TCF_CONTABIL::buildClosingTab()
{
    TabFec = new QWidget;
    PageControl1->addTab(TabFec, QStringLiteral("FECHAMENTO"));
}
