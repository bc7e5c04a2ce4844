// Saving and cancelling the document of the entry or exit page. A save that
// fails, and a cancel, leave the database as it was before the recording.
#include "fiscal/FU_FISCAL.h"

#include "common/NumberFormat.h"
#include "common/TextRoutines.h"
#include "data/UDados.h"
#include "fiscal/FiscalPeriodo.h"
#include "fiscal/RegrasLancamento.h"
#include "fiscal/ServicoDocumento.h"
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

} // namespace

QString TFF_FISCAL::variavel(const QString &coluna) const
{
    Dataset *v = DM->OS_Variavel;
    if (!v->isOpen() || !v->hasCurrentRow())
        return {};
    return v->field(coluna)->asString().trimmed();
}

void TFF_FISCAL::btnSalClick()
{
    const QScopedValueRollback guarda(m_semSaidas, true);
    const int pagina = PageControl1->currentIndex();
    if (pagina == 1 || pagina == 2)
        salvaDocumento(pagina == 1);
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
    (entrada ? m_servicoEntrada : m_servicoSaida)->inicia();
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
        m_servicoEntrada->inicia();
        cmbAidf->setFocus();
    } else {
        novaSaida = QStringLiteral("S");
        m_registroSaida->inicia();
        m_servicoSaida->inicia();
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

QVariantMap TFF_FISCAL::cabecalhoDigitado(bool entrada)
{
    QVariantMap c;
    const bool serie = posicionaSerie((entrada ? cmbAidf : smbAidf)->currentText());
    c.insert(QStringLiteral("ENF"), serie ? DM->FS_Aidf->value(QStringLiteral("ESPECIE")) : QVariant());
    c.insert(QStringLiteral("SNF"), serie ? DM->FS_Aidf->value(QStringLiteral("SERIE")) : QVariant());
    c.insert(QStringLiteral("SSNF"), serie ? DM->FS_Aidf->value(QStringLiteral("SUB_SERIE")) : QVariant());
    c.insert(QStringLiteral("NNF"), (entrada ? edtNNF : sdtNNF)->text().trimmed());
    c.insert(QStringLiteral("VALORC"), valorOuNulo(entrada ? edtValorc : sdtValorc));
    c.insert(QStringLiteral("UF"), (entrada ? edtUF : sdtUF)->currentText().trimmed());
    c.insert(QStringLiteral("OBS"), (entrada ? edtObs : sdtObs)->text());
    if (rl::especieTransporte((entrada ? cmbAidf : smbAidf)->currentText()))
        c.insert(QStringLiteral("CIF_FOB"), rl::cifFob((entrada ? erdFrete : srdFrete)->itemIndex()));
    const QString centro = (entrada ? cmbCcustoe : cmbCcustos)->currentText().trimmed();
    if (!centro.isEmpty())
        c.insert(QStringLiteral("COD_CCUSTO"), centro);
    const bool ipi = empresa(QStringLiteral("MIPI")) == QLatin1String("S");
    if (entrada) {
        c.insert(QStringLiteral("DATAE"), rl::dataHora(rl::dataDoDia(edtDiaEnt->text(), edtDatal->text())));
        c.insert(QStringLiteral("DATAD"),
                 rl::dataHora(QDate::fromString(edtEmissao->text(), QStringLiteral("dd/MM/yyyy"))));
        Dataset *forn = DM->FS_Fornecedor;
        c.insert(QStringLiteral("COD_FOR"), forn->isOpen() && forn->hasCurrentRow()
                                                 ? forn->value(QStringLiteral("COD_FORNECEDOR"))
                                                 : QVariant());
        if (ipi) {
            c.insert(QStringLiteral("BCIPI"), valorOuNulo(edtBC_IPI));
            c.insert(QStringLiteral("ICIPI"), valorOuNulo(edtIMP_IPI));
            c.insert(QStringLiteral("ISIPI"), valorOuNulo(edtIS_IPI));
            c.insert(QStringLiteral("OUIPI"), valorOuNulo(edtOU_IPI));
        }
        return c;
    }
    c.insert(QStringLiteral("DATAS"), rl::dataHora(rl::dataDoDia(sdtDiaEnt->text(), sdtDatal->text())));
    if (sdtNNFF->isVisible() && !sdtNNFF->text().trimmed().isEmpty())
        c.insert(QStringLiteral("NNFF"), sdtNNFF->text().trimmed());
    if (!sdtBCImp->text().trimmed().isEmpty())
        c.insert(QStringLiteral("BCIMP"), valorOuNulo(sdtBCImp));
    if (GroupBox21->isVisible()) {
        c.insert(QStringLiteral("ORDEMINI"), sdtOrdemi->text());
        c.insert(QStringLiteral("ORDEMFIM"), sdtOrdemf->text());
        c.insert(QStringLiteral("CRO"), sdtCRO->text());
    }
    Dataset *cli = DM->FS_Cliente;
    if (cli->isOpen() && cli->hasCurrentRow() && cli->field(QStringLiteral("COD_CLIENTE"))->asInteger() > 0)
        c.insert(QStringLiteral("COD_CLI"), cli->value(QStringLiteral("COD_CLIENTE")));
    c.insert(QStringLiteral("COD_IR"), rl::codIr({.simples = scbSimples->isChecked(),
                                                  .pis = scbPis->isChecked(),
                                                  .cofins = scbCofins->isChecked(),
                                                  .csll = scbCSLL->isChecked(),
                                                  .irpj = scbIRPJ->isChecked()}));
    if (ipi) {
        c.insert(QStringLiteral("BCIPI"), valorOuNulo(sdtBC_IPI));
        c.insert(QStringLiteral("IDIPI"), valorOuNulo(sdtIMP_IPI));
        c.insert(QStringLiteral("ISIPI"), valorOuNulo(sdtIS_IPI));
        c.insert(QStringLiteral("OUIPI"), valorOuNulo(sdtOU_IPI));
    }
    if (GroupBox14->isVisible()) {
        c.insert(QStringLiteral("CNPJ_RD"), PreparaSefip(edt_cnpj_ac->text()));
        c.insert(QStringLiteral("IE_RD"), PreparaSefip(edt_ie_ac->text()));
        c.insert(QStringLiteral("UF_RD"), edt_uf_ac->text().trimmed());
        const QDate emissao = QDate::fromString(edt_emissao_ac->text().trimmed(), QStringLiteral("dd/MM/yyyy"));
        if (emissao.isValid())
            c.insert(QStringLiteral("DATAE_AC"), rl::dataHora(emissao));
        c.insert(QStringLiteral("ENF_AC"), edt_especie_ac->text().trimmed());
        c.insert(QStringLiteral("SNF_AC"), edt_serie_ac->text().trimmed());
        c.insert(QStringLiteral("NNF_AC"), edt_nf_ac->text().trimmed());
        c.insert(QStringLiteral("VALORC_AC"), edt_valor_ac->amount());
    }
    return c;
}

void TFF_FISCAL::focaCampo(bool entrada, rl::CampoDocumento campo)
{
    using C = rl::CampoDocumento;
    QWidget *w = nullptr;
    switch (campo) {
    case C::Serie: w = entrada ? static_cast<QWidget *>(cmbAidf) : smbAidf; break;
    case C::Numero: w = entrada ? edtNNF : sdtNNF; break;
    case C::Data: w = entrada ? edtDiaEnt : sdtDiaEnt; break;
    case C::Participante: w = entrada ? edtFornecedor : sdtCliente; break;
    case C::Valor: w = entrada ? edtValorc : sdtValorc; break;
    case C::Linhas: w = entrada ? cmbSitr : smbSitr; break;
    case C::Itens: w = entrada ? DBGrid4 : DBGrid6; break;
    case C::Nenhum: break;
    }
    if (w)
        w->setFocus();
}

void TFF_FISCAL::mostraResultado(bool entrada, const rl::ResultadoGravacao &r)
{
    if (r.erro)
        dialogs().message(MessageKind::Error, r.mensagem);
    else
        dialogs().showMessage(r.mensagem);
    focaCampo(entrada, r.campo);
}

bool TFF_FISCAL::salvaDocumento(bool entrada)
{
    rl::ServicoDocumento &servico = entrada ? *m_servicoEntrada : *m_servicoSaida;
    rl::RegistroDocumento &registro = entrada ? *m_registroEntrada : *m_registroSaida;
    if (!registro.cabecalhoCriado()) {
        // A number typed with no series to file it under is the series' fault.
        QComboBox *serie = entrada ? cmbAidf : smbAidf;
        if (!(entrada ? edtNNF : sdtNNF)->text().trimmed().isEmpty() && !posicionaSerie(serie->currentText())) {
            dialogs().showMessage(rl::MsgSerieObrigatoria);
            serie->setFocus();
        } else {
            dialogs().showMessage(rl::MsgNfObrigatorio);
        }
        return false;
    }
    // The amounts and dates are read only once the document is known: a
    // text that is none stops here, on its field.
    const rl::ResultadoGravacao identificacao = servico.confereIdentificacao(cabecalhoDigitado(entrada));
    if (!identificacao.salvo()) {
        mostraResultado(entrada, identificacao);
        return false;
    }
    const bool ipi = empresa(QStringLiteral("MIPI")) == QLatin1String("S");
    QList<QLineEdit *> quantias;
    if (entrada) {
        quantias << edtValorc;
        if (ipi)
            quantias << edtBC_IPI << edtIMP_IPI << edtIS_IPI << edtOU_IPI;
    } else {
        quantias << sdtValorc << sdtBCImp;
        if (ipi)
            quantias << sdtBC_IPI << sdtIMP_IPI << sdtIS_IPI << sdtOU_IPI;
    }
    if (!quantiasDigitadas(quantias) || !dataDoDocumento(entrada ? edtDiaEnt : sdtDiaEnt, entrada ? edtDatal : sdtDatal)
        || (entrada && !dataDigitada(edtEmissao->text(), edtEmissao))
        || (!entrada && GroupBox14->isVisible() && !dataDigitada(edt_emissao_ac->text(), edt_emissao_ac)))
        return false;

    const QString nnf = sdtNNF->text().trimmed();
    const QString nnff = sdtNNFF->isVisible() ? sdtNNFF->text().trimmed() : QString();
    const int condicao = (entrada ? radForma_pg : srdForma_pg)->itemIndex();
    const rl::ServicoDocumento::Opcoes opcoes{
        .itens = empresa(QStringLiteral("MPROD")) == QLatin1String("S"),
        .parcelas = condicao == 1 || condicao == 2,
        .bens = entrada && empresa(QStringLiteral("MCIAP")) == QLatin1String("S")};
    const rl::ResultadoGravacao r = servico.salva(cabecalhoDigitado(entrada), opcoes);
    using S = rl::ResultadoGravacao::Situacao;
    switch (r.situacao) {
    case S::Salvo:
        registro.conclui();
        if (entrada) {
            limpaEntrada(false);
        } else {
            const QString proximo = rl::proximoNumero(novaSaida == QLatin1String("S"),
                                                      variavel(QStringLiteral("NFFINAL")) == QLatin1String("S"), nnf,
                                                      nnff);
            if (!proximo.isEmpty())
                sdtNNF->setText(proximo);
            limpaSaida(false);
        }
        concluiSalvar(entrada);
        return true;
    case S::Recusado:
    case S::Conflito:
        // What was typed stays on the page for the user to look at again.
        mostraResultado(entrada, r);
        return false;
    case S::Falha:
        dialogs().message(MessageKind::Error, rl::MsgErroGravacao);
        desfazDocumento(entrada);
        concluiSalvar(entrada);
        return false;
    }
    return false;
}
