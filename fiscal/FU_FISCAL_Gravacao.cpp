// Saving and cancelling the document of the entry or exit page. A save that
// fails, and a cancel, leave the database as it was before the recording.
#include "fiscal/FU_FISCAL.h"

#include "common/NumberFormat.h"
#include "common/TextRoutines.h"
#include "data/UDados.h"
#include "fiscal/FiscalPeriodo.h"
#include "fiscal/RegrasLancamento.h"
#include "platform/db/Dataset.h"
#include "platform/db/DbError.h"
#include "platform/db/Query.h"
#include "platform/db/Transaction.h"
#include "platform/ui/CurrencyEdit.h"
#include "platform/ui/DataChoice.h"
#include "platform/ui/DataGrid.h"
#include "platform/ui/DialogService.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateTime>
#include <QFont>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QTabWidget>

using kx::ui::dialogs;
using kx::ui::MessageKind;
namespace rl = kx::fiscal;

namespace {

QVariant dataHora(const QDate &d)
{
    return d.isValid() ? QVariant(QDateTime(d, QTime(0, 0))) : QVariant();
}

QDate dataDoDia(const QString &dia, const QString &mesAno)
{
    return QDate::fromString(dia.trimmed().rightJustified(2, QLatin1Char('0')) + QLatin1Char('/') + mesAno,
                             QStringLiteral("dd/MM/yyyy"));
}

// A blank amount stores nothing.
QVariant valorOuNulo(const QLineEdit *e)
{
    double v = 0;
    if (e->text().trimmed().isEmpty() || !TryStrToFloat(e->text(), v))
        return QVariant();
    return v;
}

// The amounts typed are numbers or blank; the first that is neither gets
// the conversion message and the focus, before anything is written.
bool quantiasDigitadas(const QList<QLineEdit *> &campos)
{
    for (QLineEdit *e : campos) {
        double v = 0;
        if (!e->text().trimmed().isEmpty() && !TryStrToFloat(e->text(), v)) {
            dialogs().message(MessageKind::Error, rl::MsgNumeroInvalido.arg(e->text()));
            e->setFocus();
            return false;
        }
    }
    return true;
}

// A date typed is one that exists or is blank (a masked date left blank
// reads "//"); otherwise the conversion message, the focus to the field.
bool dataDigitada(const QString &texto, QWidget *campo)
{
    const QString t = texto.trimmed();
    if (t.isEmpty() || t == QLatin1String("//") || QDate::fromString(t, QStringLiteral("dd/MM/yyyy")).isValid())
        return true;
    dialogs().message(MessageKind::Error, rl::MsgDataInvalida.arg(t));
    campo->setFocus();
    return false;
}

// The document's date, its day typed and its month/year: a blank day is
// the day's own message; a month that is none sends the focus there.
bool dataDoDocumento(QLineEdit *dia, QLineEdit *mesAno)
{
    if (dia->text().trimmed().isEmpty()) {
        dialogs().showMessage(rl::MsgDiaObrigatorio);
        dia->setFocus();
        return false;
    }
    const bool mesValido =
        QDate::fromString(QStringLiteral("01/") + mesAno->text(), QStringLiteral("dd/MM/yyyy")).isValid();
    return dataDigitada(dia->text().trimmed().rightJustified(2, QLatin1Char('0')) + QLatin1Char('/') + mesAno->text(),
                        mesValido ? static_cast<QWidget *>(dia) : mesAno);
}

int indice(Dataset *ds, const QString &coluna)
{
    for (int i = 0; i < ds->fieldCount(); ++i)
        if (ds->fieldAt(i)->fieldName().compare(coluna, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

double somaLinhas(const QString &tabela, const QString &chave, const QVariant &id)
{
    Query q(DM->DB_Main, DM->Tran_Main);
    q.setSql(QStringLiteral("select sum(VAP) from %1 where %2 = :id").arg(tabela, chave));
    q.setParam(QStringLiteral("id"), id);
    q.open();
    return q.eof() || q.value(0).isNull() ? 0 : q.value(0).toDouble();
}

} // namespace

QString TFF_FISCAL::variavel(const QString &coluna) const
{
    Dataset *v = DM->OS_Variavel;
    if (!v->isOpen() || !v->hasCurrentRow())
        return {};
    return v->field(coluna)->asString().trimmed();
}

bool TFF_FISCAL::confereItens(Dataset *itens)
{
    if (!itens->isOpen())
        return true;
    const int iItem = indice(itens, QStringLiteral("ITEM"));
    const int iQtd = indice(itens, QStringLiteral("QTD"));
    const int iValor = indice(itens, QStringLiteral("VALOR"));
    const int n = itens->recordCount();
    for (int r = 0; r < n; ++r) {
        if (itens->valueAt(r, iItem).isNull())
            break;
        const QString falta = itens->valueAt(r, iQtd).isNull()     ? rl::MsgQuantidade
                              : itens->valueAt(r, iValor).isNull() ? rl::MsgValorUnitario
                                                                   : QString();
        if (!falta.isEmpty()) {
            dialogs().message(MessageKind::Error, falta);
            (itens == DM->FS_Entrada_Produtos ? DBGrid4 : DBGrid6)->setFocus();
            return false;
        }
    }
    return true;
}

void TFF_FISCAL::gravaLinhas(Dataset *linhas)
{
    linhas->checkBrowseMode();
    linhas->first();
    while (!linhas->eof()) {
        if (linhas->field(QStringLiteral("CF"))->asString().trimmed().isEmpty())
            linhas->remove();
        else
            linhas->next();
    }
}

void TFF_FISCAL::btnSalClick()
{
    const QScopedValueRollback guarda(m_semSaidas, true);
    const int pagina = PageControl1->currentIndex();
    if (pagina == 1)
        salvaEntrada();
    else if (pagina == 2)
        salvaSaida();
}

void TFF_FISCAL::btnCanClick()
{
    const QScopedValueRollback guarda(m_semSaidas, true);
    const int pagina = PageControl1->currentIndex();
    if (pagina == 1) {
        desfazDocumento(true);
        limpaEntrada(true);
        cmbAidf->setFocus();
    } else if (pagina == 2) {
        desfazDocumento(false);
        limpaSaida(true);
        smbAidf->setFocus();
    }
}

void TFF_FISCAL::desfazDocumento(bool entrada)
{
    rl::RegistroDocumento &r = entrada ? *m_registroEntrada : *m_registroSaida;
    r.desfaz();
    Dataset *cab = entrada ? DM->FS_Entrada : DM->FS_Saida;
    if (cab->isOpen())
        cab->refresh();
    r.inicia();
    if (entrada) {
        novaEntrada = QStringLiteral("S");
        Atualiza_EV();
    } else {
        novaSaida = QStringLiteral("S");
        Atualiza_SV();
    }
}

void TFF_FISCAL::concluiSalvar(bool entrada)
{
    QFont f = btnSal->font();
    f.setBold(false);
    btnSal->setFont(f);
    if (entrada) {
        novaEntrada = QStringLiteral("S");
        m_registroEntrada->inicia();
        cmbAidf->setFocus();
    } else {
        novaSaida = QStringLiteral("S");
        m_registroSaida->inicia();
        sdtNNF->setFocus();
    }
}

void TFF_FISCAL::limpaEntrada(bool situacao)
{
    for (QLineEdit *e : {edtNNF, edtDiaEnt, edtEmissao, edtFornecedor, edtValorc, edtDif, edtValor, edtAl, edtICMS,
                         edtObs})
        e->clear();
    cmbCfop->setEditText(QString());
    if (situacao)
        cmbSitr->setEditText(QString());
    erdFrete->setItemIndex(0);
    if (empresa(QStringLiteral("MIPI")) == QLatin1String("S"))
        for (QLineEdit *e : {edtBC_IPI, edtIMP_IPI, edtIS_IPI, edtOU_IPI})
            e->clear();
    radForma_pg->setItemIndex(0);
    mostraPrazoEntrada(false);
    Atualiza_EV();
}

void TFF_FISCAL::limpaSaida(bool tudo)
{
    for (QLineEdit *e : {sdtNNFF, sdtCliente, sdtValorc, sdtDif, sdtValor, sdtAl, sdtICMS, sdtBCImp, sdtObs})
        e->clear();
    smbCfop->setEditText(QString());
    if (tudo) {
        sdtNNF->clear();
        sdtDiaEnt->clear();
        smbSitr->setEditText(QString());
    } else {
        srdFrete->setItemIndex(0);
        for (QLineEdit *e : {edt_cnpj_ac, edt_uf_ac, edt_ie_ac, edt_especie_ac, edt_serie_ac, edt_emissao_ac,
                             edt_nf_ac})
            e->clear();
        edt_valor_ac->setAmount(0);
    }
    if (empresa(QStringLiteral("MIPI")) == QLatin1String("S"))
        for (QLineEdit *e : {sdtBC_IPI, sdtIMP_IPI, sdtIS_IPI, sdtOU_IPI})
            e->clear();
    srdForma_pg->setItemIndex(0);
    mostraPrazoSaida(0);
    Atualiza_SV();
}

bool TFF_FISCAL::salvaEntrada()
{
    if (edtNNF->text().trimmed().isEmpty() || !m_registroEntrada->cabecalhoCriado()) {
        dialogs().showMessage(rl::MsgNfObrigatorio);
        return false;
    }
    Dataset *forn = DM->FS_Fornecedor;
    if (!forn->isOpen() || !forn->hasCurrentRow() || forn->field(QStringLiteral("COD_FORNECEDOR"))->asInteger() <= 0) {
        dialogs().showMessage(rl::MsgSemFornecedor);
        edtFornecedor->setFocus();
        return false;
    }
    double dif = 0;
    if (!edtDif->text().trimmed().isEmpty() && TryStrToFloat(edtDif->text(), dif) && dif > 0) {
        dialogs().showMessage(rl::MsgDiferenca);
        cmbSitr->setFocus();
        return false;
    }
    const bool itens = empresa(QStringLiteral("MPROD")) == QLatin1String("S");
    if (itens && !confereItens(DM->FS_Entrada_Produtos))
        return false;
    QList<QLineEdit *> quantias{edtValorc};
    if (empresa(QStringLiteral("MIPI")) == QLatin1String("S"))
        quantias << edtBC_IPI << edtIMP_IPI << edtIS_IPI << edtOU_IPI;
    if (!quantiasDigitadas(quantias) || !dataDoDocumento(edtDiaEnt, edtDatal)
        || !dataDigitada(edtEmissao->text(), edtEmissao))
        return false;
    double valorc = 0;
    TryStrToFloat(edtValorc->text(), valorc);

    try {
        Dataset *e = DM->FS_Entrada;
        if (e->state() == Dataset::State::Browse)
            e->edit();
        if (DM->FS_Aidf->hasCurrentRow()) {
            e->setValue(QStringLiteral("ENF"), DM->FS_Aidf->value(QStringLiteral("ESPECIE")));
            e->setValue(QStringLiteral("SNF"), DM->FS_Aidf->value(QStringLiteral("SERIE")));
            e->setValue(QStringLiteral("SSNF"), DM->FS_Aidf->value(QStringLiteral("SUB_SERIE")));
        }
        e->setValue(QStringLiteral("NNF"), edtNNF->text().trimmed());
        e->setValue(QStringLiteral("VALORC"), valorc);
        e->setValue(QStringLiteral("DATAE"), dataHora(dataDoDia(edtDiaEnt->text(), edtDatal->text())));
        e->setValue(QStringLiteral("DATAD"),
                    dataHora(QDate::fromString(edtEmissao->text(), QStringLiteral("dd/MM/yyyy"))));
        e->setValue(QStringLiteral("COD_FOR"), forn->value(QStringLiteral("COD_FORNECEDOR")));
        e->setValue(QStringLiteral("UF"), edtUF->currentText().trimmed());
        e->setValue(QStringLiteral("OBS"), edtObs->text());
        if (rl::especieTransporte(cmbAidf->currentText()))
            e->setValue(QStringLiteral("CIF_FOB"), rl::cifFob(erdFrete->itemIndex()));
        if (empresa(QStringLiteral("MIPI")) == QLatin1String("S")) {
            e->setValue(QStringLiteral("BCIPI"), valorOuNulo(edtBC_IPI));
            e->setValue(QStringLiteral("ICIPI"), valorOuNulo(edtIMP_IPI));
            e->setValue(QStringLiteral("ISIPI"), valorOuNulo(edtIS_IPI));
            e->setValue(QStringLiteral("OUIPI"), valorOuNulo(edtOU_IPI));
        }
        if (!cmbCcustoe->currentText().trimmed().isEmpty())
            e->setValue(QStringLiteral("COD_CCUSTO"), cmbCcustoe->currentText().trimmed());
        e->post();
        gravaLinhas(DM->FS_Entrada_Sitr);
        // The lines never add up to more than the document.
        const QVariant id = e->value(QStringLiteral("ID_ENTRADA"));
        if (RoundHalfEven(somaLinhas(QStringLiteral("F_ENTRADA_SITR"), QStringLiteral("ID_ENTRADA"), id))
            > RoundHalfEven(valorc)) {
            dialogs().showMessage(rl::MsgLinhasExcedem);
            cmbSitr->setFocus();
            return false;
        }
        if (itens)
            DM->FS_Entrada_Produtos->checkBrowseMode();
        if (radForma_pg->itemIndex() == 1)
            DM->FS_Entrada_Dupl->checkBrowseMode();
        if (empresa(QStringLiteral("MCIAP")) == QLatin1String("S") && DM->FS_Entrada_Bem->isOpen())
            DM->FS_Entrada_Bem->checkBrowseMode();
        DM->Tran_Main->commitRetaining();
        m_registroEntrada->conclui();
        limpaEntrada(false);
    } catch (const DbError &) {
        dialogs().message(MessageKind::Error, rl::MsgErroGravacao);
        desfazDocumento(true);
    }
    concluiSalvar(true);
    return true;
}

bool TFF_FISCAL::salvaSaida()
{
    if (sdtNNF->text().trimmed().isEmpty() || !m_registroSaida->cabecalhoCriado()) {
        dialogs().showMessage(rl::MsgNfObrigatorio);
        return false;
    }
    double dif = 0;
    if (!sdtDif->text().trimmed().isEmpty() && TryStrToFloat(sdtDif->text(), dif) && dif > 0) {
        dialogs().showMessage(rl::MsgDiferenca);
        smbSitr->setFocus();
        return false;
    }
    const bool itens = empresa(QStringLiteral("MPROD")) == QLatin1String("S");
    if (itens && !confereItens(DM->FS_Saida_Produtos))
        return false;
    QList<QLineEdit *> quantias{sdtValorc, sdtBCImp};
    if (empresa(QStringLiteral("MIPI")) == QLatin1String("S"))
        quantias << sdtBC_IPI << sdtIMP_IPI << sdtIS_IPI << sdtOU_IPI;
    if (!quantiasDigitadas(quantias) || !dataDoDocumento(sdtDiaEnt, sdtDatal))
        return false;
    Dataset *s = DM->FS_Saida;
    if (GroupBox14->isVisible()) {
        const QString emissao = edt_emissao_ac->text().trimmed();
        QDate data;
        if (!emissao.isEmpty() && emissao != QLatin1String("//")) {
            data = QDate::fromString(emissao, QStringLiteral("dd/MM/yyyy"));
            if (!data.isValid()) {
                dialogs().message(MessageKind::Error, rl::MsgDataInvalida.arg(emissao));
                return false;
            }
        }
        if (s->state() == Dataset::State::Browse)
            s->edit();
        s->setValue(QStringLiteral("CNPJ_RD"), PreparaSefip(edt_cnpj_ac->text()));
        s->setValue(QStringLiteral("IE_RD"), PreparaSefip(edt_ie_ac->text()));
        s->setValue(QStringLiteral("UF_RD"), edt_uf_ac->text().trimmed());
        if (data.isValid())
            s->setValue(QStringLiteral("DATAE_AC"), dataHora(data));
        s->setValue(QStringLiteral("ENF_AC"), edt_especie_ac->text().trimmed());
        s->setValue(QStringLiteral("SNF_AC"), edt_serie_ac->text().trimmed());
        s->setValue(QStringLiteral("NNF_AC"), edt_nf_ac->text().trimmed());
        s->setValue(QStringLiteral("VALORC_AC"), edt_valor_ac->amount());
    }
    double valorc = 0;
    TryStrToFloat(sdtValorc->text(), valorc);
    const QString nnf = sdtNNF->text().trimmed();
    const QString nnff = sdtNNFF->isVisible() ? sdtNNFF->text().trimmed() : QString();

    try {
        if (s->state() == Dataset::State::Browse)
            s->edit();
        if (DM->FS_Aidf->hasCurrentRow()) {
            s->setValue(QStringLiteral("ENF"), DM->FS_Aidf->value(QStringLiteral("ESPECIE")));
            s->setValue(QStringLiteral("SNF"), DM->FS_Aidf->value(QStringLiteral("SERIE")));
            s->setValue(QStringLiteral("SSNF"), DM->FS_Aidf->value(QStringLiteral("SUB_SERIE")));
        }
        s->setValue(QStringLiteral("NNF"), nnf);
        if (!nnff.isEmpty())
            s->setValue(QStringLiteral("NNFF"), nnff);
        s->setValue(QStringLiteral("VALORC"), valorc);
        if (!sdtBCImp->text().trimmed().isEmpty())
            s->setValue(QStringLiteral("BCIMP"), valorOuNulo(sdtBCImp));
        s->setValue(QStringLiteral("DATAS"), dataHora(dataDoDia(sdtDiaEnt->text(), sdtDatal->text())));
        s->setValue(QStringLiteral("UF"), sdtUF->currentText().trimmed());
        s->setValue(QStringLiteral("OBS"), sdtObs->text());
        if (rl::especieTransporte(smbAidf->currentText()))
            s->setValue(QStringLiteral("CIF_FOB"), rl::cifFob(srdFrete->itemIndex()));
        if (GroupBox21->isVisible()) {
            s->setValue(QStringLiteral("ORDEMINI"), sdtOrdemi->text());
            s->setValue(QStringLiteral("ORDEMFIM"), sdtOrdemf->text());
            s->setValue(QStringLiteral("CRO"), sdtCRO->text());
        }
        Dataset *cli = DM->FS_Cliente;
        if (cli->isOpen() && cli->hasCurrentRow() && cli->field(QStringLiteral("COD_CLIENTE"))->asInteger() > 0)
            s->setValue(QStringLiteral("COD_CLI"), cli->value(QStringLiteral("COD_CLIENTE")));
        s->setValue(QStringLiteral("COD_IR"),
                    rl::codIr({.simples = scbSimples->isChecked(),
                               .pis = scbPis->isChecked(),
                               .cofins = scbCofins->isChecked(),
                               .csll = scbCSLL->isChecked(),
                               .irpj = scbIRPJ->isChecked()}));
        if (empresa(QStringLiteral("MIPI")) == QLatin1String("S")) {
            s->setValue(QStringLiteral("BCIPI"), valorOuNulo(sdtBC_IPI));
            s->setValue(QStringLiteral("IDIPI"), valorOuNulo(sdtIMP_IPI));
            s->setValue(QStringLiteral("ISIPI"), valorOuNulo(sdtIS_IPI));
            s->setValue(QStringLiteral("OUIPI"), valorOuNulo(sdtOU_IPI));
        }
        if (!cmbCcustos->currentText().trimmed().isEmpty())
            s->setValue(QStringLiteral("COD_CCUSTO"), cmbCcustos->currentText().trimmed());
        s->post();
        gravaLinhas(DM->FS_Saida_Sitr);
        const QVariant id = s->value(QStringLiteral("ID_SAIDA"));
        if (RoundHalfEven(somaLinhas(QStringLiteral("F_SAIDA_SITR"), QStringLiteral("ID_SAIDA"), id))
            > RoundHalfEven(valorc)) {
            dialogs().showMessage(rl::MsgLinhasExcedem);
            smbSitr->setFocus();
            return false;
        }
        if (itens)
            DM->FS_Saida_Produtos->checkBrowseMode();
        if (srdForma_pg->itemIndex() == 1 || srdForma_pg->itemIndex() == 2)
            DM->FS_Saida_Fatu->checkBrowseMode();
        DM->Tran_Main->commitRetaining();
        m_registroSaida->conclui();
        const QString proximo = rl::proximoNumero(novaSaida == QLatin1String("S"),
                                                  variavel(QStringLiteral("NFFINAL")) == QLatin1String("S"), nnf, nnff);
        if (!proximo.isEmpty())
            sdtNNF->setText(proximo);
        limpaSaida(false);
    } catch (const DbError &) {
        dialogs().message(MessageKind::Error, rl::MsgErroGravacao);
        desfazDocumento(false);
    }
    concluiSalvar(false);
    return true;
}
