#include "payroll/PQ_Rescisao.h"
#include "platform/ui/Nomeado.h"

#include "common/KordexIni.h"
#include "data/UDados.h"
#include "payroll/EmployeeReload.h"
#include "payroll/HomolognetData.h"
#include "payroll/HomologationSummary.h"
#include "payroll/PU_PESSOAL.h"
#include "payroll/TerminationSetup.h"
#include "platform/db/Dataset.h"
#include "platform/db/Transaction.h"
#include "platform/print/Printer.h"
#include "platform/print/TextPrintJob.h"
#include "platform/sys/Clock.h"
#include "platform/sys/Process.h"
#include "platform/sys/ProgramFolder.h"
#include "platform/ui/DataChoice.h"
#include "platform/ui/DataGrid.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/MaskedEdit.h"
#include "platform/ui/ModuleRegistry.h"

#include <QCheckBox>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSaveFile>
#include <QVBoxLayout>

using kx::ui::Button;
using kx::ui::dialogs;
using kx::ui::MessageKind;

namespace kx::payroll {

using namespace kx::payroll::rescisao;

namespace {

using kx::ui::nomeado;

QString textoDataRescisaoForm(const QDate &d)
{
    return d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy")) : QString();
}

bool temLinhaRescisaoForm(Dataset *ds)
{
    return ds->isOpen() && ds->hasCurrentRow();
}

// The termination net of the month, as the personnel form shows it.
QString liquidoRescisao(const QList<recibo::LinhaResultado> &linhas, const recibo::TabelaItens &itens)
{
    std::vector<LinhaResultado> resultado;
    for (const recibo::LinhaResultado &l : linhas)
        resultado.push_back({l.codch, l.tipo, l.valor});
    const TotaisMes t = totaisDoMes(resultado, [&itens](const QString &codch) -> std::optional<ItemFolha> {
        const recibo::ItemFolha *i = itens.busca(codch);
        if (!i)
            return std::nullopt;
        return ItemFolha{i->rd, i->gprov, i->informativo};
    });
    return textoLiquido(t.liquido(grupoDoTipo(QStringLiteral("R"))));
}

const QString MsgSindicatoSemCodigo = QStringLiteral(
    "IMPORTANTE !!\r\nFuncionário com mais de um ano de casa\r\nO Código da Entidade Sindical é obrigatório na "
    "Homologação da Rescisão\r\nAcerte no Cadastro de Sindicato e Retorne");
const QString MsgSindicatoSemCnpj = QStringLiteral(
    "IMPORTANTE !!\r\nFuncionário com mais de um ano de casa\r\nO CNPJ da Entidade Sindical é obrigatório na "
    "Homologação da Rescisão\r\nAcerte no Cadastro de Sindicato e Retorne");
const QString MsgSindicatoSemNome = QStringLiteral(
    "IMPORTANTE !!\r\nFuncionário com mais de um ano de casa\r\nO Nome da Entidade Sindical é obrigatório na "
    "Homologação da Rescisão\r\nAcerte no Cadastro de Sindicato e Retorne");

} // namespace

void registraRescisao()
{
    kx::ui::ModuleRegistry::registra(QStringLiteral("TPR_Rescisao"), &kx::ui::abreFormulario<TPR_Rescisao>);
}

TPR_Rescisao::TPR_Rescisao(QWidget *parent)
    : kx::ui::Form(parent)
{
    setObjectName(QStringLiteral("PR_Rescisao"));
    setWindowTitle(QStringLiteral("Rescisão"));
    auto *layout = new QVBoxLayout(this);

    auto *empregado = new QGridLayout;
    layout->addLayout(empregado);
    const std::pair<QLabel **, const char *> rotulos[] = {{&lblMat, "MAT"},
                                                          {&lblEmpregado, "EMPREGADO"},
                                                          {&lblCargo, "CARGO"},
                                                          {&lblAdmissao, "ADMISSAO"},
                                                          {&lblDemissao, "DEMISSAO"}};
    int coluna = 0;
    for (const auto &[rotulo, nome] : rotulos) {
        empregado->addWidget(new QLabel(QString::fromLatin1(nome), this), 0, coluna);
        *rotulo = nomeado(new QLabel(this), nome);
        (*rotulo)->setFrameShape(QFrame::StyledPanel);
        empregado->addWidget(*rotulo, 1, coluna++);
    }
    empregado->setColumnStretch(1, 1);

    auto *corpo = new QHBoxLayout;
    layout->addLayout(corpo, 1);
    auto *esquerda = new QVBoxLayout;
    auto *direita = new QVBoxLayout;
    corpo->addLayout(esquerda, 3);
    corpo->addLayout(direita, 2);

    RadioGroup1 = nomeado(new kx::ui::RadioGroup(QStringLiteral(" Tipo de Rescisão "),
                                                 {QStringLiteral("&Normal"), QStringLiteral("&Complementar")}, this),
                          "RadioGroup1");
    RadioGroup1->setColumns(2);
    RadioGroup1->setItemIndex(0);
    esquerda->addWidget(RadioGroup1);

    auto *campos = new QGridLayout;
    esquerda->addLayout(campos);
    int linha = 0;
    auto campo = [&](const QString &legenda, QWidget *w) {
        campos->addWidget(new QLabel(legenda, this), linha, 0);
        campos->addWidget(w, linha++, 1);
    };
    auto edit = [this](const char *nome) { return nomeado(new QLineEdit(this), nome); };
    edtDataQuitacao = nomeado(new kx::ui::MaskedEdit(this), "edtDataQuitacao");
    edtDataQuitacao->setEditMask(QStringLiteral("!99/99/0000;1;_"));
    campo(QStringLiteral("Data Quitação:"), edtDataQuitacao);
    campo(QStringLiteral("Valor Líquido:"), edtLiquido = edit("edtLiquido"));
    campo(QStringLiteral("Por Extenso:"), edtExtenso = edit("edtExtenso"));
    campo(QStringLiteral("Empregador/Preposto que assina..: "), edtPrepo = edit("edtPrepo"));
    campo(QStringLiteral("Qualificação...................................: "), edtQualif = edit("edtQualif"));
    campo(QStringLiteral("Confirme o Tipo de Dispensa.........: "), edtTipoDisp = edit("edtTipoDisp"));
    campo(QStringLiteral("Remuneração Mês Anterior Afast...:"), edtMaiorRem = edit("edtMaiorRem"));
    edtMaiorRem->setText(RemuneracaoVazia);
    campo(QStringLiteral("Campo 28 Pensão Alim. (%) (TRCT):"), edt28 = edit("edt28"));
    campo(QStringLiteral("Campo 29 Pensão Alim. (%) (FGTS):"), edt29 = edit("edt29"));

    RadioGroup5 = nomeado(
        new kx::ui::RadioGroup(QStringLiteral("Impressão da data de afastamento na rescisão p/ Aviso Indenizado?"),
                               {QStringLiteral("Data do Aviso"), QStringLiteral("Data do Aviso + 30 dias"),
                                QStringLiteral("Data do Aviso + 30 dias + (3 dias/ano) "),
                                QStringLiteral("Sem projeção do Aviso"), QStringLiteral("Sem impressão da data de Aviso")},
                               this),
        "RadioGroup5");
    RadioGroup5->setColumns(2);
    esquerda->addWidget(RadioGroup5);
    CheckBox1 = nomeado(new QCheckBox(QStringLiteral("Quer imprimir aviso separado (30 dias e Adicional)"), this),
                        "CheckBox1");
    CheckBox2 = nomeado(new QCheckBox(QStringLiteral("Imprime Rescisão Negativa com Total Líquido = 0,00"), this),
                        "CheckBox2");
    CheckBox3 =
        nomeado(new QCheckBox(QStringLiteral("Imprime Valor Líquido no Termo de Quitação"), this), "CheckBox3");
    cbEnvia = nomeado(new QCheckBox(QStringLiteral("Enviar relatório por E-mail ?"), this), "cbEnvia");
    CheckBox2->setChecked(true);
    CheckBox3->setChecked(true);
    for (QCheckBox *c : {CheckBox1, CheckBox2, CheckBox3, cbEnvia})
        esquerda->addWidget(c);

    auto *avos = new QGroupBox(this);
    auto *la = new QGridLayout(avos);
    const std::tuple<const char *, QLineEdit **, QLineEdit **> pares[] = {
        {"Férias......: ", &Edit1, &Edit2}, {"13 Salário:", &Edit3, &Edit4}};
    int r = 0;
    for (const auto &[legenda, qtde, maiores] : pares) {
        la->addWidget(new QLabel(QString::fromUtf8(legenda), avos), r, 0);
        la->addWidget(new QLabel(QStringLiteral("Qtde.:"), avos), r, 1);
        *qtde = new QLineEdit(avos);
        la->addWidget(*qtde, r, 2);
        la->addWidget(new QLabel(QStringLiteral("Maiores:"), avos), r, 3);
        *maiores = new QLineEdit(avos);
        la->addWidget(*maiores, r++, 4);
    }
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit2->setObjectName(QStringLiteral("Edit2"));
    Edit3->setObjectName(QStringLiteral("Edit3"));
    Edit4->setObjectName(QStringLiteral("Edit4"));
    la->addWidget(new QLabel(QStringLiteral("Cnpj/Cei:"), avos), r, 0);
    Edit5 = nomeado(new QLineEdit(avos), "Edit5");
    la->addWidget(Edit5, r, 1, 1, 4);
    direita->addWidget(avos);
    direita->addWidget(new QLabel(QStringLiteral("QTD VIAS Termo de Rescisão........................: 2 vias "), this));
    direita->addWidget(new QLabel(QStringLiteral("QTD VIAS Termo de Quitação/Homologação : 4 vias"), this));

    auto botao = [this, direita](QPushButton *&b, const char *nome, const QString &legenda) {
        b = nomeado(new QPushButton(legenda, this), nome);
        b->installEventFilter(this);
        direita->addWidget(b);
    };
    botao(BitBtn2, "BitBtn2", QStringLiteral("&Imprimir Termo de Rescisão de Contrato de Trabalho"));
    botao(BitBtn4, "BitBtn4", QStringLiteral("&Imprimir Termo de Homologação do Contrato Trabalho"));
    botao(BitBtn5, "BitBtn5", QStringLiteral("&Imprimir Termo de Quitação do Contrato Trabalho"));
    botao(BitBtn1, "BitBtn1", QStringLiteral("&Resumo p/ Auxiliar na Homologação"));
    botao(BitBtn7, "BitBtn7", QStringLiteral("&Acesso ao Sistema Homolognet do MTE"));
    botao(BitBtn3, "BitBtn3", QStringLiteral("&Gera Homolognet"));
    direita->addStretch();
    botao(BtSair, "BtSair", QStringLiteral("&Sair"));
    setCloseButton(BtSair);

    connect(BitBtn2, &QPushButton::clicked, this, &TPR_Rescisao::BitBtn2Click);
    connect(BitBtn4, &QPushButton::clicked, this, &TPR_Rescisao::BitBtn4Click);
    connect(BitBtn5, &QPushButton::clicked, this, &TPR_Rescisao::BitBtn5Click);
    connect(BitBtn1, &QPushButton::clicked, this, &TPR_Rescisao::BitBtn1Click);
    connect(BitBtn3, &QPushButton::clicked, this, &TPR_Rescisao::BitBtn3Click);
    connect(BitBtn7, &QPushButton::clicked, this, &TPR_Rescisao::BitBtn7Click);
    connect(BtSair, &QPushButton::clicked, this, &TPR_Rescisao::BtSairClick);
}

TPR_Rescisao::~TPR_Rescisao() = default;

void TPR_Rescisao::showEvent(QShowEvent *event)
{
    kx::ui::Form::showEvent(event);
    if (!m_mostrado) {
        m_mostrado = true;
        FormShow();
    }
}

void TPR_Rescisao::done(int result)
{
    FormClose();
    kx::ui::Form::done(result);
}

bool TPR_Rescisao::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == BtSair && event->type() == QEvent::Enter)
        BtSair->setFocus();
    return kx::ui::Form::eventFilter(watched, event);
}

QDate TPR_Rescisao::competencia() const
{
    return ::competenciaPessoal(); // the personnel form's, as a date
}

void TPR_Rescisao::FormShow()
{
    Database *db = DM->DB_Main;
    Transaction *tr = DM->Tran_Main;
    m_empresa = temLinhaRescisaoForm(DM->OS_Empresas) ? DM->OS_Empresas->value(QStringLiteral("COD_EMP")).toInt() : 0;
    m_mat = temLinhaRescisaoForm(DM->PS_Folha) ? DM->PS_Folha->value(QStringLiteral("MAT")).toString().trimmed() : QString();
    m_cadastros = leCadastros(db, tr, m_empresa, m_mat);
    const EmpregadoRescisao &e = m_cadastros.empregado;
    lblMat->setText(e.mat);
    lblEmpregado->setText(e.nome);
    lblCargo->setText(e.cargo);
    lblAdmissao->setText(textoDataRescisaoForm(e.admissao));
    lblDemissao->setText(textoDataRescisaoForm(e.demissao));

    m_mes = mesDe(competencia());
    const QList<recibo::LinhaResultado> linhas = linhasDoMes(db, tr, m_empresa, m_mat, m_mes);

    // 1 to 4
    edtDataQuitacao->setValue(textoDataRescisaoForm(dataQuitacao(e.demissao, e.aviso, e.dtaviso)));
    const bool indenizado = e.aviso == QLatin1String("I");
    CheckBox1->setVisible(indenizado);
    CheckBox1->setChecked(indenizado);
    RadioGroup5->setItemIndex(escolhaDataAfastamento(DM->OS_Variavel));
    // 5: the codes first, so that the items read below carry them.
    numeraRubricas(db, tr);
    if (DM->PS_Ptrd->isOpen())
        DM->PS_Ptrd->refresh();
    const recibo::TabelaItens itens = recibo::TabelaItens::carrega(db, tr);
    edtLiquido->setText(liquidoRescisao(linhas, itens));
    edtExtenso->setText(liquidoPorExtenso(edtLiquido->text()));
    // 6
    if (PESSOAL && temLinhaRescisaoForm(DM->PS_Folha) && PESSOAL->DBGrid1->multiSelect())
        PESSOAL->DBGrid1->setMarked(DM->PS_Folha->recNo() - 1, true);
    // 7, 8
    const Signatario s = signatario(m_cadastros.socios);
    edtPrepo->setText(s.nome);
    edtQualif->setText(s.qualificacao);
    // 9
    edtTipoDisp->setText(tipoDispensa(m_cadastros.causa.descricao, e.aviso, e.dtaviso));
    // 10, 11
    const double remuneracao = remuneracaoAnterior({e.cdsind, e.cdpiso, e.qtdSal, e.media},
                                                   entradasDoMes(db, tr, m_empresa, m_mat, m_mes), itens,
                                                   recibo::TabelaPisos::carrega(db, tr));
    edtMaiorRem->setText(textoRemuneracao(remuneracao));
    // 12 to 14
    const Avos decimo = avosDoGrupo(linhas, itens, QStringLiteral("R3"));
    Edit3->setText(decimo.quantidade());
    Edit4->setText(decimo.maiores());
    const Avos ferias = avosDoGrupo(linhas, itens, QStringLiteral("FI"));
    Edit1->setText(ferias.quantidade());
    Edit2->setText(ferias.maiores());
    Edit5->setText(m_cadastros.empresa.cpfCnpj);
    edt28->setText(pensaoAlimenticia(linhas, itens));
    edt29->setText(edt28->text());
}

void TPR_Rescisao::FormClose()
{
    gravaEscolhaDataAfastamento(DM->OS_Variavel, DM->Tran_Main, std::max(0, RadioGroup5->itemIndex()));
}

MesRescisao TPR_Rescisao::mesImpresso() const
{
    const bool complementar = RadioGroup1->itemIndex() == 1;
    const QDate demissao = m_cadastros.empregado.demissao;
    return mesDe(complementar || !demissao.isValid() ? competencia() : demissao);
}

EntradasCabecalho TPR_Rescisao::entradas(bool comSindicato) const
{
    EntradasCabecalho en;
    en.tipoDispensa = edtTipoDisp->text();
    en.remuneracao = edtMaiorRem->text();
    en.pensaoTrct = edt28->text();
    en.pensaoFgts = edt29->text();
    en.preposto = edtPrepo->text();
    en.qualificacao = edtQualif->text();
    en.escolhaData = std::max(0, RadioGroup5->itemIndex());
    en.comSindicato = comSindicato;
    return en;
}

void TPR_Rescisao::BitBtn2Click()
{
    const EmpregadoRescisao &e = m_cadastros.empregado;
    const bool comSindicato = e.sindicalizado == QLatin1String("S") && m_cadastros.sindicato.achado;
    if (!comSindicato && perguntaSindicatoTrct(e.admissao, e.demissao)
        && dialogs().ask(MessageKind::Error, PerguntaSindicato, Button::Yes | Button::No) == Button::Yes)
        return;
    const bool complementar = RadioGroup1->itemIndex() == 1;
    m_mes = mesImpresso();
    OpcoesTrct o;
    o.aviso = e.aviso;
    o.diasAviso = e.diasAviso;
    o.tipoContrato = e.tipoContrato;
    o.avisoSeparado = CheckBox1->isChecked();
    o.negativoZero = CheckBox2->isChecked();
    o.periodoVencidas = m_cadastros.periodoVencidas;
    m_modelo = preencheTrct(linhasRescisao(DM->DB_Main, DM->Tran_Main, m_empresa, m_mat, m_mes, complementar), o);
    m_cabecalho = cabecalho(m_cadastros, entradas(comSindicato), DocumentoCausa::Trct);
    const kx::report::ReportDocument doc = documentoTrct(m_cabecalho, m_modelo, complementar);
    doc.preview(TituloPreview);
    if (!cbEnvia->isChecked())
        return;
    const QString arquivo = kx::report::saveAsPdf(doc, QStringLiteral("C:/RESCISAO.PDF"),
                                                  QStringLiteral("Arquivo Texto(TXT)|*.TXT|Arquivo PDF|*.PDF"),
                                                  QStringLiteral("Termo de Rescisão"));
    if (arquivo.isEmpty())
        return;
    kx::ui::ModuleRegistry::abre(QStringLiteral("TFrmEmail"), QStringLiteral("E-mail"), this, 0,
                                 {{QStringLiteral("anexos"), QStringList{arquivo}}});
    cbEnvia->setChecked(false);
}

bool TPR_Rescisao::checaSindicatoHomologacao(CabecalhoRescisao &c)
{
    const EmpregadoRescisao &e = m_cadastros.empregado;
    const SindicatoRescisao &s = m_cadastros.sindicato;
    if ((e.sindicalizado != QLatin1String("S") || !s.achado) && maisDeUmAno(e.admissao, e.demissao)
        && dialogs().ask(MessageKind::Error, PerguntaSindicato, Button::Yes | Button::No) == Button::Yes)
        return false;
    if (!s.achado)
        return true;
    const std::pair<const QString &, const QString &> exigidos[] = {
        {s.codent, MsgSindicatoSemCodigo}, {s.cnpjent, MsgSindicatoSemCnpj}, {s.noment, MsgSindicatoSemNome}};
    for (const auto &[valor, mensagem] : exigidos) {
        if (valor.trimmed().isEmpty()) {
            dialogs().ask(MessageKind::Error, mensagem, Button::Yes | Button::No);
            return false;
        }
    }
    c.f31 = s.codent;
    c.f32Cnpj = s.cnpjent.trimmed();
    c.f32Nome = s.noment.trimmed();
    return true;
}

void TPR_Rescisao::BitBtn4Click()
{
    m_mes = mesImpresso();
    CabecalhoRescisao c = cabecalho(m_cadastros, entradas(false), DocumentoCausa::Termos);
    if (!checaSindicatoHomologacao(c))
        return;
    const QList<LinhaTrct> linhas = linhasRescisao(DM->DB_Main, DM->Tran_Main, m_empresa, m_mat, m_mes,
                                                   RadioGroup1->itemIndex() == 1);
    m_cabecalho = c;
    m_memo1 = rescisao::memoHomologacao(liquidoHomologacao(linhas, CheckBox2->isChecked()));
    documentoHomologacao(m_cabecalho, m_memo1).preview(TituloPreview);
}

void TPR_Rescisao::BitBtn5Click()
{
    m_mes = mesImpresso();
    m_cabecalho = cabecalho(m_cadastros, entradas(false), DocumentoCausa::Termos);
    m_memo6 = rescisao::memoQuitacao(CheckBox3->isChecked(), edtDataQuitacao->editText(), edtLiquido->text(),
                                     edtExtenso->text());
    documentoQuitacao(m_cabecalho, m_memo6).preview(TituloPreview);
}

void TPR_Rescisao::BitBtn1Click()
{
    kx::print::TextPrintJob job;
    kx::print::useDefaultPrinter(job);
    job.setTitle(QStringLiteral("Resumo p/ Auxiliar na Homologação"));
    job.setPreview(true);
    imprimeResumo(job, linhasResumo(leDadosResumo(DM->DB_Main, DM->Tran_Main, m_empresa, m_mat,
                                                  kx::clock::today())));
    job.close();
}

void TPR_Rescisao::BitBtn3Click()
{
    namespace hn = kx::payroll::homolognet;
    const bool complementar = RadioGroup1->itemIndex() == 1;
    const hn::Entradas en{Edit1->text(), Edit2->text(), Edit3->text(), Edit4->text(), edtMaiorRem->text(),
                          QDate::fromString(edtDataQuitacao->value().trimmed(), QStringLiteral("dd/MM/yyyy")),
                          mesImpresso().primeiro};
    const hn::DadosHomolognet d =
        hn::leHomolognet(DM->DB_Main, DM->Tran_Main, m_empresa, m_mat, en, complementar,
                         hn::espacoDoEndereco(kx::KordexIni().homolognetAddress()));
    if (hn::avisaSindicato(d.empregado)
        && dialogs().ask(MessageKind::Error, hn::MsgSindicato, Button::Yes | Button::No) == Button::Yes)
        return;
    QByteArray xml;
    try {
        xml = hn::documento(d);
    } catch (const hn::RecusaHomolognet &r) {
        dialogs().message(MessageKind::Error, r.mensagem());
        return;
    }
    const QString pasta = QDir(kx::sys::programFolder()).filePath(QStringLiteral("Homolognet"));
    QDir().mkpath(pasta);
    const QString caminho = dialogs().saveFile(QStringLiteral("Gera Homolognet"),
                                               QDir(pasta).filePath(hn::nomeArquivo(m_mat)),
                                               QStringLiteral("Arquivos XML (*.xml)"));
    if (caminho.isEmpty())
        return;
    QSaveFile f(caminho);
    if (!f.open(QIODevice::WriteOnly) || f.write(xml) != xml.size() || !f.commit()) {
        dialogs().message(MessageKind::Error, QStringLiteral("Não foi possível gravar o arquivo ") + caminho);
        return;
    }
    const QFileInfo gravado(caminho);
    dialogs().message(MessageKind::Information,
                      QStringLiteral("XML ") + gravado.fileName() + QStringLiteral(" gerada com sucesso na pasta ")
                          + QDir::toNativeSeparators(gravado.absolutePath()));
    BtSair->setFocus();
}

void TPR_Rescisao::BitBtn7Click()
{
    kx::sys::openDocument(kx::KordexIni().homolognetAddress());
}

void TPR_Rescisao::BtSairClick()
{
    accept();
}

} // namespace kx::payroll
