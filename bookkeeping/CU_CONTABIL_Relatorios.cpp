#include "bookkeeping/CU_CONTABIL.h"
#include "bookkeeping/CU_CONTABIL_Comum.h"

#include "bookkeeping/CashBalanceReport.h"
#include "bookkeeping/SupplierBalanceList.h"
#include "platform/print/TextReportOutput.h"
#include "common/TextRoutines.h"
#include "data/UDados.h"
#include "platform/db/Dataset.h"
#include "platform/print/TextPrintJob.h"
#include "platform/sys/Clock.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/ModuleRegistry.h"

#include <QLineEdit>
#include <QMenu>
#include <QPushButton>

using namespace kx::bookkeeping;
using namespace kx::bookkeeping::contabil;
using kx::ui::dialogs;
using kx::ui::MessageKind;

namespace {

// Items of the report menu that open a form of another part of the system,
// by the name it is registered under; the books warn first about stale balances.
struct ReportItem
{
    const char *caption;
    const char *key; // empty: a separator
    int tag;
    bool balanceWarning;
};

const ReportItem ReportItems[] = {
    {"Diário", "TCR_Diario", 0, true},
    {"Razão", "TCR_Razao", 0, true},
    {"Balancete", "TCR_Balancete", 0, true},
    {"Saldo de Caixa", "SaldodeCaixa1Click", 0, false},
    {"DFC - Demonstração de Fluxo de Caixa", "TCF_DFC", 0, false},
    {"DMPL - Demonstração das Mutações do Patrimônio Líquido", "TCF_DMPL", 0, false},
    {"DLPA - Demonstração  de Lucros e/ou  Prejuízos Acumulados", "TCF_DLPA", 0, false},
    {"", "", 0, false},
    {"Plano de Contas", "SpeedButton5Click", 0, false},
    {"Históricos", "TCR_Historico", 0, false},
    {"Nota Explicativa", "TCF_NEXP", 0, false},
    {"Termo Abertura / Encerramento", "TRF_Termo", 1, false},
    {"Planilha de Lançamentos", "PlanilhadeLanamentos1Click", 0, false},
    {"Duplicatas Pendêntes", "TCR_DUP", 0, false},
    {"ECD - Escrituração Contabil Digital (SPED CONTÁBIL)", "TCF_SPED", 0, false},
    {"FCONT - Controle Fiscal Contábil de Transição", "TCF_FCONT", 0, false},
    {"ECF - Escrituração Contábil Fiscal(Substitui DIPJ a partir de 2015)", "TCF_ECF", 0, false},
    {"", "", 0, false},
    {"Impressão de Fornecedores e saldos", "AlocaodoPlanodeContasReceitaFederal1Click", 0, false},
    {"Impressão de Clientes e saldos", "", 0, false},
    {"Impressão Resumo Disponivel (Caixa/Bancos)", "TCR_Disponivel", 0, false},
    {"Impressão do Livro Digital p/ Junta Comercial", "TCF_LDigital", 0, false},
};

const QString StaleBalances = QStringLiteral(
    "Está escolhido a opção de não atualizar o saldo após salvar os lançamentos.\r\n"
    "Foram feitos lançamentos e o saldo de algumas contas podem estar desatualizados.\r\n"
    "Click no botão \"Atualiz Saldo\" para reorganizar os saldos !");

kx::bookkeeping::PartyRecord companyRecord(Dataset *emp)
{
    auto v = [emp](const char *c) { return emp->field(QString::fromLatin1(c))->asString(); };
    return {v("RAZAO_SOCIAL"), v("CPF_CNPJ"), v("INSCRICAO_ESTADUAL"), v("ENDERECO"), v("NUMERO"),
            v("COMPLEMENTO"),  v("BAIRRO"),   v("CIDADE"),             v("ESTADO"),   v("CEP")};
}

} // namespace

void TCF_CONTABIL::buildReportMenu()
{
    MenuRelatorios = new QMenu(btnRel);
    MenuRelatorios->setObjectName(QStringLiteral("MenuRelatorios"));
    for (const ReportItem &item : ReportItems) {
        const QString caption = QString::fromUtf8(item.caption);
        if (caption.isEmpty()) {
            MenuRelatorios->addSeparator();
            continue;
        }
        QAction *action = MenuRelatorios->addAction(caption);
        const QString key = QString::fromLatin1(item.key);
        if (key.isEmpty()) {
            action->setVisible(false);
            continue;
        }
        action->setObjectName(key);
        const int tag = item.tag;
        const bool warn = item.balanceWarning;
        connect(action, &QAction::triggered, this, [this, key, caption, tag, warn] {
            if (key == QLatin1String("SaldodeCaixa1Click")) {
                SaldodeCaixa1Click();
                return;
            }
            if (key == QLatin1String("AlocaodoPlanodeContasReceitaFederal1Click")) {
                AlocaodoPlanodeContasReceitaFederal1Click();
                return;
            }
            if (warn && company(QStringLiteral("ATU_LAN")).toString() == QLatin1String("N")
                && company(QStringLiteral("CONF_ATU")).toString() == QLatin1String("N"))
                dialogs().message(MessageKind::Error, StaleBalances);
            kx::ui::ModuleRegistry::abre(key, caption, this, tag);
        });
    }
    btnRel->setMenu(MenuRelatorios);
}

void TCF_CONTABIL::SaldodeCaixa1Click()
{
    Dataset *plano = DM->CS_Plano;
    Dataset *emp = DM->OS_Empresas;
    if (!plano->isOpen() || plano->isEmpty() || !emp->isOpen() || emp->isEmpty())
        return;
    CashBalanceInput in;
    kx::print::previewTextReport(QStringLiteral("Saldo de Caixa"), [&](kx::print::TextPrintJob &job) {
        // The figures are those the chart tab shows; the cursor then moves on
        // to the account whose entries go with them.
        MonthlyBalances(ledger()).read(plano->field(QStringLiteral("N_CONTA"))->asString().trimmed(), in.balances);
        while (!plano->eof() && plano->field(QStringLiteral("GRAU"))->asInteger() < edtGraumx->text().toInt())
            plano->next();
        atualiza();
        in.year = cpa->text().toInt();
        const PartyRecord c = companyRecord(emp);
        in.companyName = TextoImpressora(c.name);
        in.cnpj = c.cnpj;
        in.address = c.address;
        in.number = c.number;
        in.complement = c.complement;
        in.district = c.district;
        in.city = c.city;
        in.state = c.state;
        in.today = kx::clock::today();
        setUpCashBalanceJob(job, job.mode());
        writeCashBalance(job, in);
    });
}

void TCF_CONTABIL::AlocaodoPlanodeContasReceitaFederal1Click()
{
    Dataset *emp = DM->OS_Empresas;
    if (!emp->isOpen() || emp->isEmpty())
        return;
    bool ok = false;
    const int copies = edtQvias->text().trimmed().toInt(&ok);
    if (!ok) {
        dialogs().message(MessageKind::Error, notAnInteger(edtQvias->text()));
        return;
    }
    sMargem = QString(11, QLatin1Char(' '));
    sBrancos = QString(136, QLatin1Char(' '));
    kx::print::previewTextReport(QStringLiteral("Lista de Fornecedores com Saldo"), [&](kx::print::TextPrintJob &job) {
        SupplierListInput in;
        in.company = companyRecord(emp);
        in.year = cpa->text().toInt();
        in.copies = copies;
        in.accounts = supplierAccounts(ledger(), nGrauMax);
        in.suppliers = readSuppliers(ledger());
        setUpSupplierListJob(job);
        job.setFoldAccents(printerFoldsAccents());
        writeSupplierList(job, in);
        nPagina = job.pageCount() + 1;
    });
}
