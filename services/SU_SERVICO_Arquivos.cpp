// The service form's municipal-files panel and its DMED button.

#include "common/DateRoutines.h"
#include "common/FileRoutines.h"
#include "common/KordexIni.h"
#include "common/RegistroFixo.h"
#include "common/TextRoutines.h"
#include "platform/db/Transaction.h"
#include "platform/sys/Clock.h"
#include "platform/sys/ProgramFolder.h"
#include "platform/ui/DataChoice.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/ModuleRegistry.h"
#include "services/DadosArquivos.h"
#include "services/LoteAbrasf.h"
#include "services/SU_SERVICO.h"
#include "services/SU_SERVICO_p.h"

#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QSaveFile>
#include <QVBoxLayout>

using kx::ui::dialogs;
using kx::ui::MessageKind;
using namespace kx::services;
using namespace kx::services::forma;

namespace {

const QString MsgSemMunicipio = QStringLiteral(
    "Não foi encontrado o código do município desta empresa !\r\nAcerte o município no cadastro de empresas e depois "
    "retorne.");

const QStringList Meses{QStringLiteral("Janeiro"),  QStringLiteral("Fevereiro"), QStringLiteral("Março"),
                        QStringLiteral("Abril"),    QStringLiteral("Maio"),      QStringLiteral("Junho"),
                        QStringLiteral("Julho"),    QStringLiteral("Agosto"),    QStringLiteral("Setembro"),
                        QStringLiteral("Outubro"),  QStringLiteral("Novembro"),  QStringLiteral("Dezembro")};

QLabel *link(QWidget *pai, const char *nome, const QString &texto)
{
    auto *l = new QLabel(QStringLiteral("<a href=\"#\">") + texto.toHtmlEscaped() + QStringLiteral("</a>"), pai);
    l->setObjectName(QLatin1String(nome));
    l->setTextInteractionFlags(Qt::LinksAccessibleByMouse);
    return l;
}

void salva(Dataset *ds)
{
    if (!ds->isOpen() || !ds->hasCurrentRow())
        return;
    if (ds->state() == Dataset::State::Browse)
        ds->edit();
    ds->post();
}

void avisaSemCliente(const QStringList &notas)
{
    const QString aviso = avisoSemCliente(notas);
    if (!aviso.isEmpty())
        dialogs().message(MessageKind::Warning, aviso);
}

} // namespace

QWidget *TSS_SERVICO::montaArquivos()
{
    GroupBox19 = new QGroupBox(QStringLiteral("Gerar arquivo RPS p/ Prefeituras"), this);
    GroupBox19->setObjectName(QStringLiteral("GroupBox19"));
    GroupBox19->setVisible(false);
    auto *linhas = new QVBoxLayout(GroupBox19);

    auto *campos = new QHBoxLayout;
    auto dado = [&](kx::ui::DataEdit *&m, const char *nome, const QString &rotulo, Dataset *ds, const char *coluna,
                    QLabel **rotuloCriado = nullptr) {
        auto *l = new QLabel(rotulo, GroupBox19);
        m = new kx::ui::DataEdit(GroupBox19);
        m->setObjectName(QLatin1String(nome));
        m->bind(ds, QLatin1String(coluna));
        campos->addWidget(l);
        campos->addWidget(m);
        if (rotuloCriado)
            *rotuloCriado = l;
    };
    dado(DBEdit7, "DBEdit7", QStringLiteral("Numero AIDF:"), DM->FS_Aidf, "NUM_AIDF");
    dado(DBEdit8, "DBEdit8", QStringLiteral("Data da Emissão da AIDF:"), DM->FS_Aidf, "DATAE_AIDF");
    dado(DBEdit9, "DBEdit9", QStringLiteral("Inscrição Municipal de Vitória :"), DM->OS_Empresas,
         "INSC_MUNICIPAL_VITORIA", &lblInscVitoria);
    dado(DBEdit10, "DBEdit10", QStringLiteral("Cod.Serviço:"), DM->OS_Empresas, "COD_SERV");
    DBEdit10->setMaxLength(5);
    Button1 = botao(GroupBox19, campos, "Button1", QStringLiteral("Gravar"));
    campos->addStretch();
    linhas->addLayout(campos);

    auto *meio = new QHBoxLayout;
    auto *periodo = new QGroupBox(QStringLiteral(" Período "), GroupBox19);
    auto *lp = new QHBoxLayout(periodo);
    edtPeriodoi = edit(periodo, "edtPeriodoi");
    edtPeriodof = edit(periodo, "edtPeriodof");
    edtPeriodoi->setInputMask(QStringLiteral("90/99/0000;_"));
    edtPeriodof->setInputMask(QStringLiteral("99/99/0000;_"));
    lp->addWidget(edtPeriodoi);
    lp->addWidget(new QLabel(QStringLiteral("a"), periodo));
    lp->addWidget(edtPeriodof);
    meio->addWidget(periodo);
    RadioGroup1 = new kx::ui::RadioGroup(QStringLiteral("Mês"), Meses, GroupBox19);
    RadioGroup1->setObjectName(QStringLiteral("RadioGroup1"));
    RadioGroup1->setColumns(6);
    meio->addWidget(RadioGroup1, 1);
    linhas->addLayout(meio);

    auto *botoes = new QHBoxLayout;
    BitBtn7 = botao(GroupBox19, botoes, "BitBtn7", QStringLiteral("Gerar RPS NF-e  -  PMS"));
    BitBtn5 = botao(GroupBox19, botoes, "BitBtn5", QStringLiteral("Gerar XML NF-e (após 10/2013)  -  PMV"));
    btnGerar = botao(GroupBox19, botoes, "btnGerar", QStringLiteral("Gerar DSP (Antes 2011)"));
    BitBtn3 = botao(GroupBox19, botoes, "BitBtn3", QStringLiteral("Gerar RPS NF-e (até 09/2013)"));
    // The two older layouts stay in the panel but are not offered.
    btnGerar->setVisible(false);
    BitBtn3->setVisible(false);
    BitBtn12 = botao(GroupBox19, botoes, "BitBtn12", QStringLiteral("&Visualizar Arquivo Gerado"));
    BitBtn12->setEnabled(false);
    botoes->addStretch();
    btnCanDSP = botao(GroupBox19, botoes, "btnCanDSP", QStringLiteral("&Fechar"));
    linhas->addLayout(botoes);

    auto *links = new QHBoxLayout;
    EnderNet = link(GroupBox19, "EnderNet", QStringLiteral("Acessar site PMV(Dec.ISS) (precisa estar conectado)"));
    Label22 = link(GroupBox19, "Label22", QStringLiteral("Acessar Emissão Nota Fiscal na PMV"));
    links->addWidget(EnderNet);
    links->addWidget(Label22);
    links->addStretch();
    linhas->addLayout(links);

    connect(SpeedButton8, &QPushButton::clicked, this, &TSS_SERVICO::SpeedButton8Click);
    connect(btnDMED, &QPushButton::clicked, this, &TSS_SERVICO::btnDMEDClick);
    connect(Button1, &QPushButton::clicked, this, &TSS_SERVICO::Button1Click);
    connect(RadioGroup1, &kx::ui::RadioGroup::itemClicked, this, [this](int) { RadioGroup1Click(); });
    connect(BitBtn7, &QPushButton::clicked, this, &TSS_SERVICO::BitBtn7Click);
    connect(BitBtn5, &QPushButton::clicked, this, &TSS_SERVICO::BitBtn5Click);
    connect(btnGerar, &QPushButton::clicked, this, &TSS_SERVICO::btnGerarClick);
    connect(BitBtn3, &QPushButton::clicked, this, &TSS_SERVICO::BitBtn3Click);
    connect(BitBtn12, &QPushButton::clicked, this, &TSS_SERVICO::BitBtn12Click);
    connect(btnCanDSP, &QPushButton::clicked, this, &TSS_SERVICO::btnCanDSPClick);
    connect(EnderNet, &QLabel::linkActivated, this, [this] { EnderNetClick(); });
    connect(Label22, &QLabel::linkActivated, this, [this] { Label22Click(); });
    return GroupBox19;
}

void TSS_SERVICO::SpeedButton8Click()
{
    // A company of Vitória declares with its ordinary registration.
    if (cidadeVitoria(daEmpresa("CIDADE"))) {
        lblInscVitoria->setVisible(false);
        DBEdit9->setVisible(false);
    }
    GroupBox19->setVisible(true);
    const int mes = edtDatai->text().mid(3, 2).toInt();
    RadioGroup1->setItemIndex(mes >= 1 && mes <= 12 ? mes - 1 : -1);
    edtPeriodoi->setText(edtDatai->text());
    edtPeriodof->setText(edtDataf->text());
    BitBtn5->setFocus();
}

void TSS_SERVICO::Button1Click()
{
    salva(DM->FS_Aidf);
    salva(DM->OS_Empresas);
    DM->Tran_Main->commitRetaining();
}

void TSS_SERVICO::RadioGroup1Click()
{
    const int indice = RadioGroup1->itemIndex();
    if (indice < 0)
        return;
    const QString inicio = QStringLiteral("01/") + StrZero(QString::number(indice + 1), 2) + QLatin1Char('/')
                           + edtDatai->text().mid(6, 4);
    edtPeriodoi->setText(inicio);
    edtPeriodof->setText(UltimoDia(inicio) + inicio.mid(2, 8));
}

bool TSS_SERVICO::arquivoDoMes(const EscreveMes &escreve, const QString &nome)
{
    const EmpresaArquivo e = empresaArquivo();
    if (e.codMunip.isEmpty()) {
        dialogs().message(MessageKind::Information, MsgSemMunicipio);
        return false;
    }
    const int indice = RadioGroup1->itemIndex();
    const QString ano = edtDatai->text().mid(6, 4);
    const QDate inicio(ano.toInt(), indice + 1, 1);
    if (indice < 0 || !inicio.isValid())
        return false;
    // The list shows the month while the panel is open.
    dataIni = inicio;
    dataFim = QDate(inicio.year(), inicio.month(), inicio.daysInMonth());
    abreServico();
    const Arquivo a = escreve(e, notasDoPeriodo(e.codEmp, dataIni, dataFim, RadioGroup9->itemIndex()),
                              inicio.month(), ano);
    if (a.semItem) {
        kx::arquivo::gravaEditorTxt(a.linhas);
        dialogs().message(MessageKind::Information, a.erro);
        btnCanDSPClick();
        return false;
    }
    if (!a.ok()) {
        dialogs().message(MessageKind::Warning, a.erro);
        return false;
    }
    kx::arquivo::gravaEditorTxt(a.linhas);
    avisaSemCliente(a.semCliente);
    kx::arquivo::entregaEditorTxt(nome);
    return true;
}

void TSS_SERVICO::BitBtn7Click()
{
    arquivoDoMes([](const EmpresaArquivo &e, const std::vector<NotaArquivo> &notas, int,
                    const QString &) { return rpsPms(e, notas); },
                 QStringLiteral("RPS.TXT"));
}

void TSS_SERVICO::BitBtn3Click()
{
    arquivoDoMes(&rpsPipe, QStringLiteral("RPS.TXT"));
}

void TSS_SERVICO::btnGerarClick()
{
    if (RadioGroup1->itemIndex() < 0) {
        dialogs().message(MessageKind::Warning, QStringLiteral("Escolha primeiro o mês e deois retorne"));
        return;
    }
    Aidf aidf;
    if (DM->FS_Aidf->isOpen() && DM->FS_Aidf->hasCurrentRow()) {
        aidf.numero = DM->FS_Aidf->field(QStringLiteral("NUM_AIDF"))->asString();
        aidf.emissao = DM->FS_Aidf->value(QStringLiteral("DATAE_AIDF")).toDate();
    }
    const bool gerado = arquivoDoMes(
        [&aidf](const EmpresaArquivo &e, const std::vector<NotaArquivo> &notas, int mes, const QString &ano) {
            return dsp(e, notas, mes, ano, aidf);
        },
        QStringLiteral("DSP.TXT"));
    if (gerado)
        BitBtn12->setEnabled(true);
}

void TSS_SERVICO::BitBtn5Click()
{
    if (daEmpresa("COD_SERV").isEmpty()) {
        dialogs().message(MessageKind::Information,
                          QStringLiteral("IMPORTANTE !!\r\nO Cod. do serviço não esta preechido no cadastro de "
                                         "empresas!!\r\nAcerte e retorne"));
        return;
    }
    const EmpresaArquivo e = empresaArquivo();
    if (e.codMunir.isEmpty()) {
        dialogs().message(MessageKind::Information, MsgSemMunicipio);
        return;
    }
    const QDate inicio = dataDoTexto(edtPeriodoi->text()), fim = dataDoTexto(edtPeriodof->text());
    if (!inicio.isValid() || !fim.isValid()) {
        dialogs().message(MessageKind::Warning, QStringLiteral("Informe o período (dd/mm/aaaa) e depois retorne."));
        return;
    }
    dataIni = inicio;
    dataFim = fim;
    abreServico(true);
    const LoteRps lote = loteAbrasf(e, notasDoPeriodo(e.codEmp, inicio, fim, RadioGroup9->itemIndex(), true), fim);

    const QString pasta = kx::sys::programFile(QStringLiteral("ISS_XML"));
    QDir().mkpath(pasta);
    const QString nome = nomeArquivoLote(e.razaoSocial, edtPeriodof->text());
    const QString caminho = QDir(pasta).filePath(nome);
    QSaveFile f(caminho);
    if (!f.open(QIODevice::WriteOnly) || f.write(lote.xml) != lote.xml.size() || !f.commit()) {
        dialogs().message(MessageKind::Error, QStringLiteral("Não foi possível gravar o arquivo ") + caminho);
        return;
    }
    avisaSemCliente(lote.semCliente);
    dialogs().message(MessageKind::Information, QStringLiteral("XML ") + QFileInfo(nome).completeBaseName()
                                                    + QStringLiteral(" gerada com sucesso na pasta ") + pasta);
}

void TSS_SERVICO::BitBtn12Click()
{
    kx::ui::ModuleRegistry::abre(QStringLiteral("TFEditor"), QStringLiteral("Editor"), this, 1,
                                 {{QStringLiteral("FontSize"), QStringLiteral("8")}});
}

void TSS_SERVICO::btnCanDSPClick()
{
    GroupBox19->setVisible(false);
    dataIni = dataDoTexto(edtDatai->text());
    dataFim = dataDoTexto(edtDataf->text());
    abreServico();
}

void TSS_SERVICO::EnderNetClick()
{
    Executa(kx::KordexIni().portalIssAddress());
}

void TSS_SERVICO::Label22Click()
{
    Executa(kx::KordexIni().portalNfseAddress());
}

void TSS_SERVICO::btnDMEDClick()
{
    const QDate fimPeriodo = dataDoTexto(edtDataf->text());
    if (!fimPeriodo.isValid())
        return;
    DeclaracaoDmed d;
    d.anoReferencia = dialogs()
                          .inputBox(QStringLiteral("Ano-referência"), QStringLiteral("Confirme o Ano-referência "),
                                    QString::number(fimPeriodo.addDays(180).year()))
                          .trimmed();
    const auto referencia = kx::ui::inteiroDigitado(d.anoReferencia);
    if (!referencia)
        return;
    d.anoCalendario = dialogs()
                          .inputBox(QStringLiteral("Ano-calendário"), QStringLiteral("Confirme o Ano-calendário "),
                                    QString::number(*referencia - 1))
                          .trimmed();
    const auto calendario = kx::ui::inteiroDigitado(d.anoCalendario);
    if (!calendario)
        return;
    Dataset *v = DM->OS_Variavel;
    if (v->isOpen() && v->hasCurrentRow()) {
        auto t = [v](const char *c) { return v->field(QLatin1String(c))->asString(); };
        d.responsavel = {t("CPF_CNPJ_CONTADOR"), t("CONTADOR"), t("TELEFONES"), t("EMAIL")};
    }
    d.cpfCnpjEmpresa = daEmpresa("CPF_CNPJ");
    d.razaoSocialEmpresa = daEmpresa("RAZAO_SOCIAL");
    const int codEmp = empresa().toInt();
    d.cpfSocio = cpfSocioResponsavel(codEmp);
    const Arquivo a = dmed(d, notasDmed(codEmp, *calendario));
    if (!a.ok()) {
        dialogs().message(MessageKind::Information, a.erro);
        return;
    }
    kx::arquivo::gravaEditorTxt(a.linhas);
    const QString destino = kx::arquivo::entregaEditorTxt(nomeArquivoDmed(fimPeriodo.year(), d.razaoSocialEmpresa));
    if (!destino.isEmpty())
        dialogs().message(MessageKind::Information, QStringLiteral("Arquivo gerado com sucesso na pasta ") + destino);
}
