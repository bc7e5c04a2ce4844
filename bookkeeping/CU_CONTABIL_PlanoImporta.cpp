#include "bookkeeping/CU_CONTABIL.h"
#include "bookkeeping/CU_CONTABIL_Comum.h"

void TCF_CONTABIL::buildChartImportPanels()
{
}

void TCF_CONTABIL::showTemplatePanel()
{
}
