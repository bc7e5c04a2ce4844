#include "payroll/PersonnelTabs.h"
#include "payroll/PersonnelWidgets.h"

#include "common/DateRoutines.h"
#include "data/LiteralSearch.h"
#include "data/UDados.h"
#include "payroll/AgreementDocument.h"
#include "payroll/HealthSafety.h"
#include "payroll/PersonnelRecords.h"
#include "payroll/RecordPages.h"
#include "payroll/VacationEntry.h"
#include "platform/db/Dataset.h"
#include "platform/db/Transaction.h"
#include "platform/ui/DataGrid.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/MaskedEdit.h"
#include "platform/ui/ModuleRegistry.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using kx::ui::dialogs;
using kx::ui::MessageKind;
using kx::ui::ModuleRegistry;

namespace kx::payroll {

namespace {

QString textoAbas(Dataset *ds, const char *coluna)
{
    return ds->field(QLatin1String(coluna))->asString().trimmed();
}

QDate dataDeAbas(kx::ui::MaskedEdit *e)
{
    return e->isBlank() ? QDate() : StrToDate(e->editText());
}

int inteiroDe(QLineEdit *e)
{
    const QString t = e->text().trimmed();
    if (t.isEmpty())
        return 0;
    bool ok = false;
    const int v = t.toInt(&ok);
    if (!ok)
        throw EConvertError(QStringLiteral("'%1' não é um valor inteiro válido.").arg(t).toStdString());
    return v;
}

QString textoDataAbas(const QDate &d)
{
    return d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy")) : QString();
}

// The buttons of a page pair under the names the tab gives them.
void nomeia(PaginasRegistro *p, const QString &sufixo, QPushButton **inc = nullptr, QPushButton **alt = nullptr,
            QPushButton **exc = nullptr, QPushButton **sal = nullptr, QPushButton **can = nullptr)
{
    const std::pair<QPushButton *, QPushButton **> botoes[] = {
        {p->btnInc, inc}, {p->btnAlt, alt}, {p->btnExc, exc}, {p->btnSal, sal}, {p->btnCan, can}};
    const char *nomes[] = {"btnInc_", "btnAlt_", "btnExc_", "btnSal_", "btnCan_"};
    for (int i = 0; i < 5; ++i) {
        botoes[i].first->setObjectName(QLatin1String(nomes[i]) + sufixo);
        if (botoes[i].second)
            *botoes[i].second = botoes[i].first;
    }
}

// Rows of a code table as the items of a choice: code, "code - description".
QList<QPair<QString, QString>> itensDe(Dataset *ds, const char *codigo)
{
    QList<QPair<QString, QString>> itens;
    if (!ds->isOpen())
        return itens;
    for (int r = 0; r < ds->recordCount(); ++r) {
        const int ic = ds->field(QLatin1String(codigo))->index();
        const int id = ds->field(QStringLiteral("DESCRICAO"))->index();
        const QString cod = ds->valueAt(r, ic).toString().trimmed();
        itens.append({cod, (cod + QStringLiteral(" - ") + ds->valueAt(r, id).toString().trimmed()).left(90)});
    }
    return itens;
}

} // namespace

// --- vacations, salary base and events --------------------------------------

AbaFerias::AbaFerias(TDM &dm, QWidget *parent)
    : QWidget(parent)
    , m_dm(dm)
{
    setObjectName(QStringLiteral("AbaFerias"));
    auto *l = new QHBoxLayout(this);
    auto *esquerda = new QVBoxLayout;
    auto *direita = new QVBoxLayout;
    l->addLayout(esquerda, 3);
    l->addLayout(direita, 2);
    montaFerias(this);
    esquerda->addWidget(Ferias->parentWidget());
    auto *notas = new QHBoxLayout;
    auto *nota = new QLabel(QStringLiteral("ATENÇÃO\n\nOs Afastamentos foram transportados \np/ a aba Afastamento temporário "
                                           "\nE-Social(2230)\n\nVá em pessoal no botão Afastamento(2230)"),
                            this);
    nota->setObjectName(QStringLiteral("lblNotaAfastamento"));
    notas->addWidget(nota);
    auto *obs = new QLabel(
        QStringLiteral("Obs: Se o empregado fica afastado por mais de seis meses, contínuos ou descontínuos, em \n"
                       "gozo de auxílio-doença durante o período aquisitivo das férias, perde o direito a elas, \n"
                       "conforme prescreve o artigo 133, inciso IV, da Consolidação das Leis do Trabalho."),
        this);
    obs->setWordWrap(true);
    notas->addWidget(obs, 1);
    esquerda->addLayout(notas);
    montaSalario(this);
    direita->addWidget(SalarioBase->parentWidget());
    montaEventos(this);
    direita->addWidget(Eventos->parentWidget());
    btnFecAfas = new QPushButton(QStringLiteral("&Fechar Tela"), this);
    btnFecAfas->setObjectName(QStringLiteral("btnFecAfas"));
    direita->addWidget(btnFecAfas);
}

void AbaFerias::montaFerias(QWidget *pai)
{
    auto *grupo = new QGroupBox(QStringLiteral("  F É R I A S  (E-Social 2230)"), pai);
    auto *lg = new QVBoxLayout(grupo);
    Ferias = new PaginasRegistro(grupo, m_dm.PS_Ferias,
                                 {{QStringLiteral("PFI"), QStringLiteral("Período Inicial")},
                                  {QStringLiteral("PFF"), QStringLiteral("Período Final")},
                                  {QStringLiteral("dias_periodo"), QStringLiteral("dias_per")},
                                  {QStringLiteral("DFI"), QStringLiteral("Gozo Inicial")},
                                  {QStringLiteral("DFF"), QStringLiteral("Gozo Final")},
                                  {QStringLiteral("dias_gozo"), QStringLiteral("dias_g")},
                                  {QStringLiteral("DIASVENDIDOS"), QStringLiteral("Dias Vend.")},
                                  {QStringLiteral("FALTAS"), QStringLiteral("Faltas")},
                                  {QStringLiteral("DIASREMU"), QStringLiteral("Licen Remunera")}});
    Ferias->setObjectName(QStringLiteral("PaginasFerias"));
    Ferias->grade->setObjectName(QStringLiteral("DBGrid12"));
    nomeia(Ferias, QStringLiteral("fer"), &btnInc_fer, &btnAlt_fer, &btnExc_fer, &btnSal_fer, &btnCan_fer);
    lg->addWidget(Ferias);

    QWidget *ed = Ferias->Edicao;
    edtPfi = editData(ed, "edtPfi");
    edtPff = editData(ed, "edtPff");
    edtDfi = editData(ed, "edtDfi");
    edtDff = editData(ed, "edtDff");
    auto numero = [ed](const char *nome, const QString &inicial) {
        auto *e = new QLineEdit(inicial, ed);
        e->setObjectName(QLatin1String(nome));
        e->setMaximumWidth(60);
        return e;
    };
    edtDiasVend = numero("edtDiasVend", QStringLiteral("0"));
    edtFaltas = numero("edtFaltas", QString());
    edtRemu = numero("edtRemu", QStringLiteral("0"));
    edtEnviou = numero("edtEnviou", QString());
    edtEnviou->hide();
    QFormLayout *f = Ferias->campos;
    f->addRow(QStringLiteral("Período Inicial"), edtPfi);
    f->addRow(QStringLiteral("Período Final"), edtPff);
    f->addRow(QStringLiteral("Gozo Inicial"), edtDfi);
    f->addRow(QStringLiteral("Gozo Final"), edtDff);
    f->addRow(QStringLiteral("Dias Vend."), edtDiasVend);
    f->addRow(QStringLiteral("Faltas no Período de Férias"), edtFaltas);
    f->addRow(QStringLiteral("Dias de Licença Remunerada"), edtRemu);

    Ferias->aoIncluir = [this] {
        for (kx::ui::MaskedEdit *e : {edtPfi, edtPff, edtDfi, edtDff})
            e->setValue(QString());
        edtDiasVend->setText(QStringLiteral("0"));
        edtEnviou->clear();
        edtPfi->setFocus();
    };
    Ferias->aoAlterar = [this] {
        // the row is in edit already; its values fill the edits
        LancamentoFerias lf(m_dm);
        const Dataset *fer = m_dm.PS_Ferias;
        edtPfi->setValue(textoDataAbas(fer->field(QStringLiteral("PFI"))->asDate()));
        edtPff->setValue(textoDataAbas(fer->field(QStringLiteral("PFF"))->asDate()));
        edtDfi->setValue(textoDataAbas(fer->field(QStringLiteral("DFI"))->asDate()));
        edtDff->setValue(textoDataAbas(fer->field(QStringLiteral("DFF"))->asDate()));
        const std::pair<QLineEdit *, const char *> numeros[] = {
            {edtDiasVend, "DIASVENDIDOS"}, {edtFaltas, "FALTAS"}, {edtRemu, "DIASREMU"}};
        for (const auto &[e, col] : numeros)
            if (!fer->field(QLatin1String(col))->isNull())
                e->setText(QString::number(fer->field(QLatin1String(col))->asInteger()));
        edtEnviou->setText(textoAbas(m_dm.PS_Ferias, "ENVIOU"));
        edtPfi->setFocus();
    };
    Ferias->grava = [this] {
        PeriodoFerias p;
        p.pfi = dataDeAbas(edtPfi);
        p.pff = dataDeAbas(edtPff);
        p.dfi = dataDeAbas(edtDfi);
        p.dff = dataDeAbas(edtDff);
        p.diasVendidos = inteiroDe(edtDiasVend);
        p.faltas = inteiroDe(edtFaltas);
        p.diasRemu = inteiroDe(edtRemu);
        p.enviou = edtEnviou->text().trimmed();
        LancamentoFerias(m_dm).confirma(p);
    };
    aoEnter(edtPfi, [this] {
        if (!edtPfi->isBlank())
            edtPff->setValue(textoDataAbas(StrToDate(edtPfi->editText()).addDays(365)));
    });
    aoEnter(edtDfi, [this] {
        if (!edtDfi->isBlank())
            edtDff->setValue(textoDataAbas(StrToDate(edtDfi->editText()).addDays(29)));
    });
    aoSair(edtDiasVend, [this] { edtDiasVendExit(); });
    aoSair(edtFaltas, [this] { edtFaltasExit(); });
}

void AbaFerias::edtDiasVendExit()
{
    if (edtDiasVend->text().trimmed().toInt() <= MaxDiasVendidos)
        return;
    dialogs().message(MessageKind::Error, MsgDiasVendidos);
    edtDiasVend->setText(QString::number(MaxDiasVendidos));
    edtDiasVend->setFocus();
}

void AbaFerias::edtFaltasExit()
{
    const QString t = edtFaltas->text().trimmed();
    if (t.isEmpty())
        return;
    bool ok = false;
    const double v = QString(t).replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&ok);
    if (ok)
        edtFaltas->setText(QString::number(qint64(v)));
}

void AbaFerias::montaSalario(QWidget *pai)
{
    auto *grupo = new QGroupBox(QStringLiteral("   S A L Á R I O   B A S E (E-Social 2206)  "), pai);
    auto *lg = new QVBoxLayout(grupo);
    SalarioBase = new PaginasRegistro(grupo, m_dm.PS_SBASE,
                                      {{QStringLiteral("DATA"), QStringLiteral("Data")},
                                       {QStringLiteral("DESCRICAO"), QStringLiteral("Descrição")},
                                       {QStringLiteral("CARGO"), QString()},
                                       {QStringLiteral("VALOR"), QString()}});
    SalarioBase->setObjectName(QStringLiteral("PaginasSalarioBase"));
    nomeia(SalarioBase, QStringLiteral("sb"));
    lg->addWidget(SalarioBase);
    SalarioBase->usaFicha({{QStringLiteral("DATA"), QStringLiteral("Data :"), CampoFicha::Data},
                           {QStringLiteral("VALOR"), QStringLiteral("Salário Base :"), CampoFicha::Numero}});
    QWidget *ed = SalarioBase->Edicao;
    cmbDescSB = new QComboBox(ed);
    cmbDescSB->setObjectName(QStringLiteral("cmbDescSB"));
    cmbDescSB->setEditable(true);
    SalarioBase->campos->addRow(QStringLiteral("Descrição :"), cmbDescSB);
    auto pesquisa = [ed](QLineEdit *&e, QPushButton *&b, QLabel *&l, const char *nomeEdit, const char *nomeBotao) {
        auto *linha = new QHBoxLayout;
        e = new QLineEdit(ed);
        e->setObjectName(QLatin1String(nomeEdit));
        e->setToolTip(QStringLiteral("Digite o qualquer parte do Cargo"));
        b = new QPushButton(QStringLiteral("..."), ed);
        b->setObjectName(QLatin1String(nomeBotao));
        b->setMaximumWidth(30);
        l = new QLabel(ed);
        linha->addWidget(e);
        linha->addWidget(b);
        linha->addWidget(l, 1);
        return linha;
    };
    SalarioBase->campos->addRow(QStringLiteral("Cargo :"),
                                pesquisa(edtPesCargoSB, btnCargoSB, lblCargoSB, "edtPesCargoSB", "btnCargoSB"));
    SalarioBase->campos->addRow(QStringLiteral("Função :"),
                                pesquisa(edtPesFuncaoSB, btnFuncaoSB, lblFuncaoSB, "edtPesFuncaoSB", "btnFuncaoSB"));
    auto mostraCargo = [this] {
        lblCargoSB->setText(textoAbas(m_dm.PS_SBASE, "CARGO"));
        lblFuncaoSB->setText(textoAbas(m_dm.PS_SBASE, "FUNCAO"));
    };
    SalarioBase->aoIncluir = [this, mostraCargo] {
        cmbDescSB->clear();
        cmbDescSB->addItems(sugestoesDescricao(m_dm, ListaDescricao::SalarioBase));
        cmbDescSB->setEditText(QString());
        mostraCargo();
        SalarioBase->ficha->controle(QStringLiteral("DATA"))->setFocus();
    };
    SalarioBase->aoAlterar = [this, mostraCargo] {
        cmbDescSB->clear();
        cmbDescSB->addItems(sugestoesDescricao(m_dm, ListaDescricao::SalarioBase));
        cmbDescSB->setEditText(textoAbas(m_dm.PS_SBASE, "DESCRICAO"));
        mostraCargo();
        SalarioBase->ficha->controle(QStringLiteral("DATA"))->setFocus();
    };
    SalarioBase->grava = [this] {
        Dataset *sb = m_dm.PS_SBASE;
        if (sb->state() == Dataset::State::Browse)
            sb->edit();
        SalarioBase->ficha->grava(sb);
        sb->setValue(QStringLiteral("DESCRICAO"), cmbDescSB->currentText());
        sb->post();
        m_dm.Tran_Main->commitRetaining();
    };
    aoSair(edtPesCargoSB, [this] { edtPesCargoSBExit(); });
    aoSair(edtPesFuncaoSB, [this] { edtPesFuncaoSBExit(); });
    connect(btnCargoSB, &QPushButton::clicked, this,
            [this] { ModuleRegistry::abre(QStringLiteral("TPF_Cargo"), QStringLiteral("Cargos (S-1030)"), this, 1); });
    connect(btnFuncaoSB, &QPushButton::clicked, this,
            [this] { ModuleRegistry::abre(QStringLiteral("TPF_Funcao"), QStringLiteral("Funções"), this, 1); });
}

void AbaFerias::edtPesCargoSBExit()
{
    if (edtPesCargoSB->text().trimmed().isEmpty())
        return;
    if (!pesquisaCargo(m_dm, edtPesCargoSB->text()))
        dialogs().message(MessageKind::Warning, kx::data::MsgNadaEncontrado);
    ModuleRegistry::abre(QStringLiteral("TPF_Cargo"), QStringLiteral("Cargos (S-1030)"), this, 1);
    Dataset *sb = m_dm.PS_SBASE;
    if (sb->state() == Dataset::State::Browse)
        sb->edit();
    Dataset *cargo = m_dm.PS_Cargo;
    sb->setValue(QStringLiteral("CARGO"), cargo->isOpen() && cargo->hasCurrentRow() ? textoAbas(cargo, "CARGO") : QString());
    lblCargoSB->setText(textoAbas(sb, "CARGO"));
}

void AbaFerias::edtPesFuncaoSBExit()
{
    if (edtPesFuncaoSB->text().trimmed().isEmpty())
        return;
    if (!pesquisaFuncao(m_dm, edtPesFuncaoSB->text()))
        dialogs().message(MessageKind::Warning, kx::data::MsgNadaEncontrado);
    ModuleRegistry::abre(QStringLiteral("TPF_Funcao"), QStringLiteral("Funções"), this, 1);
    Dataset *sb = m_dm.PS_SBASE;
    if (sb->state() == Dataset::State::Browse)
        sb->edit();
    Dataset *funcao = m_dm.PS_Funcao;
    sb->setValue(QStringLiteral("FUNCAO"),
                 funcao->isOpen() && funcao->hasCurrentRow() ? textoAbas(funcao, "FUNCAO") : QString());
    lblFuncaoSB->setText(textoAbas(sb, "FUNCAO"));
}

void AbaFerias::montaEventos(QWidget *pai)
{
    auto *grupo = new QGroupBox(QStringLiteral("   E V E N T O S (Cursos)  "), pai);
    auto *lg = new QVBoxLayout(grupo);
    Eventos = new PaginasRegistro(grupo, m_dm.PS_Eventos,
                                  {{QStringLiteral("DATA"), QStringLiteral("Data")},
                                   {QStringLiteral("DESCRICAO"), QStringLiteral("Descrição")}});
    Eventos->setObjectName(QStringLiteral("PaginasEventos"));
    nomeia(Eventos, QStringLiteral("ev"));
    lg->addWidget(Eventos);
    Eventos->usaFicha({{QStringLiteral("DATA"), QStringLiteral("Data do Evento :"), CampoFicha::Data}});
    cmbDescEV = new QComboBox(Eventos->Edicao);
    cmbDescEV->setObjectName(QStringLiteral("cmbDescEV"));
    cmbDescEV->setEditable(true);
    Eventos->campos->addRow(QStringLiteral("Descrição:"), cmbDescEV);
    auto prepara = [this](const QString &atual) {
        cmbDescEV->clear();
        cmbDescEV->addItems(sugestoesDescricao(m_dm, ListaDescricao::Eventos));
        cmbDescEV->setEditText(atual);
        Eventos->ficha->controle(QStringLiteral("DATA"))->setFocus();
    };
    Eventos->aoIncluir = [prepara] { prepara(QString()); };
    Eventos->aoAlterar = [this, prepara] { prepara(textoAbas(m_dm.PS_Eventos, "DESCRICAO")); };
    Eventos->grava = [this] {
        Dataset *ev = m_dm.PS_Eventos;
        if (ev->state() == Dataset::State::Browse)
            ev->edit();
        Eventos->ficha->grava(ev);
        ev->setValue(QStringLiteral("DESCRICAO"), cmbDescEV->currentText());
        ev->post();
        m_dm.Tran_Main->commitRetaining();
    };
}

void AbaFerias::mostra()
{
    for (PaginasRegistro *p : {Ferias, SalarioBase, Eventos})
        p->listagem();
}

// --- leaves ---------------------------------------------------------------------

AbaAfastamento::AbaAfastamento(TDM &dm, QWidget *parent)
    : QWidget(parent)
    , m_dm(dm)
{
    setObjectName(QStringLiteral("AbaAfastamento"));
    auto *l = new QVBoxLayout(this);
    auto *grupo = new QGroupBox(QStringLiteral("Afastamento Temporário (exceto Férias)"), this);
    auto *lg = new QVBoxLayout(grupo);
    l->addWidget(grupo);
    Afastamentos = new PaginasRegistro(grupo, dm.PS_Afast,
                                       {{QStringLiteral("AFICA"), QStringLiteral("Cd.afast.Sefip")},
                                        {QStringLiteral("afastamento"), QStringLiteral("Descrição Afastamento Sefip")},
                                        {QStringLiteral("CODMOTAFAST"), QStringLiteral("Cód.Afast.E-social")},
                                        {QStringLiteral("descr_afastamento"),
                                         QStringLiteral("Descrição Afastamento E-Social")},
                                        {QStringLiteral("AFI"), QStringLiteral("Data ini. Afast.")},
                                        {QStringLiteral("AFF"), QStringLiteral("Data ter. Afast.")},
                                        {QStringLiteral("DIAS_DURACAO"), QStringLiteral("Dias")},
                                        {QStringLiteral("PERC_REDUCAO"), QStringLiteral("%Red.")},
                                        {QStringLiteral("AFFCA"), QStringLiteral("Cod.Ret.Sefip")},
                                        {QStringLiteral("retorno"), QStringLiteral("Descrição Retorno Sefip")}});
    Afastamentos->setObjectName(QStringLiteral("PaginasAfastamento"));
    nomeia(Afastamentos, QStringLiteral("Afastamento"));
    lg->addWidget(Afastamentos);
    btnAcordo = new QPushButton(QStringLiteral("Impr Acordo Indiv.(COVID-19) (p/ item selecionado)"),
                                Afastamentos->Listagem);
    btnAcordo->setObjectName(QStringLiteral("btnAcordo"));
    Afastamentos->layoutListagem->addWidget(btnAcordo);
    btnFec_Afastamento = new QPushButton(QStringLiteral("Fechar"), this);
    btnFec_Afastamento->setObjectName(QStringLiteral("btnFec_Afastamento"));
    l->addWidget(btnFec_Afastamento);

    using CAbas = CampoFicha;
    Afastamentos->usaFicha({
        {QStringLiteral("AFI"), QStringLiteral("Data de início do afastamento:"), CAbas::Data},
        {QStringLiteral("AFICA"), QStringLiteral("Afastamento -> Código:"), CAbas::Escolha},
        {QStringLiteral("AFF"), QStringLiteral("Data do término do afastamento:"), CAbas::Data},
        {QStringLiteral("AFFCA"), QStringLiteral("Retorno -> Código:"), CAbas::Escolha},
        {QStringLiteral("PERC_REDUCAO"), QStringLiteral("% redução"), CAbas::Escolha,
         {{"25", "25"}, {"50", "50"}, {"70", "70"}}},
        {QStringLiteral("DIAS_DURACAO"),
         QStringLiteral("Quantidade de dias de afastamento concedidos pelo médico (Dias Duração):"), CAbas::Inteiro},
        {QStringLiteral("CODMOTAFAST"), QStringLiteral("Código Motivo de Afastamento(E-Social):"), CAbas::Escolha},
        {QStringLiteral("INFOMESMOMTV"),
         QStringLiteral("Houve afastamento decorre de mesmo motivo de afastamento anterior  (acidente/doença - "
                        "{codMotAfast} = [01, 03]) dentro de 60 dias ?"),
         CAbas::Escolha, {{"S", "Sim"}, {"N", "Não"}}},
        {QStringLiteral("TPACIDTRANSITO"), QStringLiteral("Tipo de Acidente de Trânsito"), CAbas::Escolha,
         {{"1", " 1 - Atropelamento;"}, {"2", " 2 - Colisão;"}, {"3", " 3 - Outros"}, {"4", " 4 - Nenhum"}}},
        {QStringLiteral("OBSERVACAO"), QStringLiteral("Observação:"), CAbas::Memo},
        {QStringLiteral("NMEMIT"), QStringLiteral("Nome do médico/dentista que emitiu o atestado"), CAbas::Texto, {}, 70},
        {QStringLiteral("IDEOC"), QStringLiteral("Órgão de classe"), CAbas::Escolha,
         {{"1", " 1 - Conselho Regional de Medicina (CRM);"},
          {"2", " 2 - Conselho Regional de Odontologia (CRO);"},
          {"3", " 3 - Registro do Ministério da Saúde (RMS)."}}},
        {QStringLiteral("NROC"), QStringLiteral("Número de Inscrição no órgão de classe:"), CAbas::Texto, {}, 14},
        {QStringLiteral("UFOC"), QStringLiteral("Sigla da UF do órgão de classe:"), CAbas::Texto, {}, 2},
        {QStringLiteral("CNPJCESS"),
         QStringLiteral("Preencher com o CNPJ do órgão/entidade para o qual o trabalhador foi  cedido/requisitado:"),
         CAbas::Texto, {}, 14},
        {QStringLiteral("INFONUS"), QStringLiteral("Ônus da cessão/requisição"), CAbas::Escolha,
         {{"1", "1 - Cedente"}, {"2", "2 - Cessionário"}, {"3", "3 - Ambos"}}},
        {QStringLiteral("ORIGRETIF"), QStringLiteral("Origem da retificação"), CAbas::Escolha,
         {{"1", "1 - Empregador"}, {"2", "2 - Revisão administrativa"}, {"3", "3 - Determinação judicial"}}},
        {QStringLiteral("TPPROC"), QStringLiteral("Código correspondente ao tipo de processo"), CAbas::Escolha,
         {{"1", "1 - Administrativo"}, {"2", "2 - Judicial"}, {"3", "3 - Número de benefício (NB) do INSS"}}},
        {QStringLiteral("NRPROC"),
         QStringLiteral("Número do processo administrativo/judicial   ou do benefício de  acordo com o tipo informado "
                        "em {tpProc}:"),
         CAbas::Texto, {}, 21},
    });
    connect(btnAcordo, &QPushButton::clicked, this, &AbaAfastamento::imprimeAcordo);
    FichaCampos *ficha = Afastamentos->ficha;
    if (QPushButton *b = ficha->botaoAoLado(QStringLiteral("CODMOTAFAST")))
        connect(b, &QPushButton::clicked, this, [this, ficha] {
            ModuleRegistry::abre(QStringLiteral("TTF_Motivos_Afast"), QStringLiteral("Motivos de Afastamento"), this, 0);
            if (m_dm.TS_MOTIVOS_AFAST->isOpen())
                m_dm.TS_MOTIVOS_AFAST->refresh();
            ficha->defineItens(QStringLiteral("CODMOTAFAST"), itensDe(m_dm.TS_MOTIVOS_AFAST, "COD_MOTAFA"));
        });
    Afastamentos->aoIncluir = [this, ficha] {
        novoAfastamento(m_dm);
        ficha->carrega(m_dm.PS_Afast);
        ficha->controle(QStringLiteral("AFI"))->setFocus();
    };
    Afastamentos->aoAlterar = [this, ficha] {
        alteraAfastamento(m_dm);
        ficha->carrega(m_dm.PS_Afast);
        ficha->controle(QStringLiteral("AFI"))->setFocus();
    };
    Afastamentos->antesDeSalvar = [ficha] {
        if (!ficha->texto(QStringLiteral("AFICA")).trimmed().isEmpty())
            return true;
        dialogs().message(MessageKind::Warning, MsgCodigoAfastamento);
        ficha->controle(QStringLiteral("AFICA"))->setFocus();
        return false;
    };
    // an emptied start date takes the leave code with it, an end date the return code
    auto *inicio = static_cast<kx::ui::MaskedEdit *>(ficha->controle(QStringLiteral("AFI")));
    auto *fim = static_cast<kx::ui::MaskedEdit *>(ficha->controle(QStringLiteral("AFF")));
    aoSair(inicio, [this, inicio, ficha] {
        if (!inicio->isBlank() || m_dm.PS_Afast->state() == Dataset::State::Browse)
            return;
        limpaInicioAfastamento(m_dm);
        ficha->defineTexto(QStringLiteral("AFICA"), QString());
    });
    aoSair(fim, [this, fim, ficha] {
        if (!fim->isBlank() || m_dm.PS_Afast->state() == Dataset::State::Browse)
            return;
        limpaFimAfastamento(m_dm);
        ficha->defineTexto(QStringLiteral("AFFCA"), QString());
    });
}

void AbaAfastamento::imprimeAcordo()
{
    Dataset *af = m_dm.PS_Afast;
    const QDate inicio = af->isOpen() && af->hasCurrentRow() ? af->field(QStringLiteral("AFI"))->asDate() : QDate();
    // a cancelled prompt keeps the proposed date
    QString assinatura = textoDataAbas(inicio);
    dialogs().inputQuery(textoAbas(m_dm.PS_Folha, "EMPREGADO"), QStringLiteral("Data da Assinatura do Contrato: "),
                         assinatura);
    QDate data;
    try {
        data = StrToDate(assinatura);
    } catch (const EConvertError &e) {
        dialogs().message(MessageKind::Error, QString::fromUtf8(e.what()));
        return;
    }
    documentoAcordo(leDadosAcordo(m_dm, data)).preview(QStringLiteral("Acordo Individual"));
}

void AbaAfastamento::mostra()
{
    FichaCampos *ficha = Afastamentos->ficha;
    const auto caf = itensDe(m_dm.TS_Caf, "COD_CAF");
    ficha->defineItens(QStringLiteral("AFICA"), caf);
    ficha->defineItens(QStringLiteral("AFFCA"), caf);
    ficha->defineItens(QStringLiteral("CODMOTAFAST"), itensDe(m_dm.TS_MOTIVOS_AFAST, "COD_MOTAFA"));
    Afastamentos->listagem();
}

// --- occupational health and safety ----------------------------------------------

namespace {

using CAbas = CampoFicha;
using ItensAbas = QList<QPair<QString, QString>>;

const ItensAbas SimNaoAbas = {{"S", "Sim"}, {"N", "Não"}};
const ItensAbas OrgaoClasse = {{"1", "1 - CRM"}, {"2", "2 - CRO"}, {"3", "3 - RMS"}};

QList<CampoFicha> camposAcidente()
{
    return {
        {"DTACID", "Data do Acidente:", CAbas::Data},
        {"HRACID", "Hora do Acidente:", CAbas::Hora},
        {"HRSTRABANTESACID", "Horas trabalhadas antes da ocorrência do acidente:", CAbas::Hora},
        {"COD_CODACI", "Tipo de Acidente:", CAbas::Escolha, {{"1", " 1 - Típico"}, {"2", " 2 - Doença"}, {"3", " 3 - Trajeto"}}},
        {"TPCAT", "Tipo de CAT", CAbas::Escolha,
         {{"1", " 1 - Inicial;"}, {"2", " 2 - Reabertura;"}, {"3", " 3 - Comunicação de Óbito"}}},
        {"INDCATOBITO", "Houve Óbito ?", CAbas::Marca},
        {"DTOBITO", "Data do óbito:", CAbas::Data},
        {"INDCOMUNPOLICIA", "Houve comunicação à autoridade policial ?", CAbas::Marca},
        {"COD_SITGER", "Cód.Situação Geradora:", CAbas::Escolha},
        {"INICIATCAT", " A CAT foi emitida por", CAbas::Escolha,
         {{"1", " 1 - Empregador"}, {"2", " 2 - Ordem judicial;"}, {"3", " 3 - Determinação de órgão fiscalizador."}}},
        {"OBS_CAT", "Observação:", CAbas::Memo},
        {"ULTDIATRAB", "Último dia trabalhado:", CAbas::Data},
        {"HOUVEAFAST", "Houve afastamento ?", CAbas::Marca},
        {"TPLOCAL", " Tipo de Local do acidente", CAbas::Escolha,
         {{"1", " 1 - Estabelecimento do empregador no Brasil;"},
          {"2", " 2 - Estabelecimento do empregador no Exterior; "},
          {"3", " 3 - Estabelecimento de terceiros onde o empregador presta serviços;"},
          {"4", " 4 - Via pública;"},
          {"5", " 5 - Área rural;"},
          {"6", " 6 - Embarcação;"},
          {"9", " 9 - Outros."}}},
        {"DSCLOCAL", "Local Acidente:", CAbas::Texto, {}, 80},
        {"DSCLOGRAD", "Descrição do logradouro:", CAbas::Texto, {}, 80},
        {"NRLOGRAD", "Número do logradouro:", CAbas::Texto, {}, 10},
        {"COMPLEMENTO", "Complemento:", CAbas::Texto, {}, 30},
        {"BAIRRO", "Bairro:", CAbas::Texto, {}, 90},
        {"CEP", "CEP:", CAbas::Texto, {}, 9},
        {"CODMUNIC", "Código do Município:", CAbas::Texto, {}, 7},
        {"UF", "UF:", CAbas::Texto, {}, 2},
        {"CNPJLOCALACID", "Local onde ocorreu o acidente(CNPJ/CAEPF/CNO):", CAbas::Texto, {}, 14},
        {"COD_PARCOR", "Cód.Parte Atingida:", CAbas::Escolha},
        {"LATERALIDADE", "Lateralidade", CAbas::Escolha,
         {{"1", " 0 - Não aplicável; "}, {"2", " 1 - Esquerda;"}, {"3", " 2 - Direita;"}, {"4", " 3 - Ambas."}}},
        {"COD_AGECAU", "Cód.Agente Causador:", CAbas::Escolha},
        {"DTATENDIMENTO", "Data do atendimento:", CAbas::Data},
        {"HRATENDIMENTO", "Hora do atendimento:", CAbas::Hora},
        {"INDINTERNACAO", "Indicativo de Internação ?", CAbas::Marca},
        {"DURTRAT", "Duração estimada do tratamento, em dias:", CAbas::Texto, {}, 4},
        {"INDAFAST", "Indicativo de afastamento do trabalho durante o tratamento ?", CAbas::Marca},
        {"COD_NATLES", "Cód.Natureza da lesão:", CAbas::Escolha},
        {"DSCCOMPLESAO", "Descrição complementar da lesão:", CAbas::Texto, {}, 200},
        {"DIAGPROVAVEL", "Diagnóstico Provável:", CAbas::Texto, {}, 100},
        {"CODCID", "Informar o código na tabela de Classificação Internacional de Doenças - CID:", CAbas::Texto, {}, 4},
        {"OBS_ATESTADO", "Observação:", CAbas::Memo},
        {"NMEMIT", "Nome do médico/dentista que emitiu o atestado:", CAbas::Texto, {}, 70},
        {"IDEOC", "Órgão de classe", CAbas::Escolha, OrgaoClasse},
        {"NROC", "Número de Inscrição no órgão de classe:", CAbas::Texto, {}, 14},
        {"UFOC", "UF do órgão de classe:", CAbas::Texto, {}, 2},
        {"DTCATORIG", "Data da CAT de origem:", CAbas::Data},
        {"NRCATORIG",
         "Número da CAT de origem, quando tratar-se de CAT de reabertura ou de comunicação de óbito:", CAbas::Texto, {}, 40},
    };
}

QList<CampoFicha> camposSaude()
{
    return {
        {"DTASO", "Data do Atestado de Saúde Ocupacional:", CAbas::Data},
        {"TPASO", " Tipo do exame médico ocupacional", CAbas::Escolha,
         {{"0", "0 - Exame médico admissional"},
          {"1", "1 - Exame médico periódico, conforme NR7 do MTb e/ou planejamento do PCMSO"},
          {"2", "2 - Exame médico de retorno ao trabalho"},
          {"3", "3 - Exame médico de mudança de função"},
          {"4", "4 - Exame médico de monitoração pontual, não enquadrado nos demais casos"},
          {"9", "9 - Exame médico demissional"}}},
        {"RESASO", "Resultado do ASO", CAbas::Escolha, {{"1", "1 - Apto"}, {"2", "2 - Inapto"}}},
        {"DTEXM", "Data do exame realizado:", CAbas::Data},
        {"PROCREALIZADO", "Procedimento realizado:", CAbas::Texto, {}, 8},
        {"OBSPROC", "Observação do procedimento:", CAbas::Texto, {}, 200},
        {"ORDEXAME", "Ordem do exame", CAbas::Escolha, {{"1", "1 - Referencial"}, {"2", "2 - Sequencial"}}},
        {"INDRESULT", "Resultado do exame", CAbas::Escolha,
         {{"1", "1 - Normal"}, {"2", "2 - Alterado"}, {"3", "3 - Estável"}, {"4", "4 - Agravamento"}}},
        {"NMMED", "Nome do médico emitente:", CAbas::Texto, {}, 70},
        {"NRCRM", "CRM:", CAbas::Texto, {}, 8},
        {"UFCRM", "UF do CRM:", CAbas::Texto, {}, 2},
        {"CPFMED", "CPF do médico:", CAbas::Texto, {}, 14},
        {"NISMED", "NIS do médico:", CAbas::Texto, {}, 11},
        {"NRCONSCLASSE", "Conselho do responsável pelo PCMSO:", CAbas::Texto, {}, 8},
        {"UFCONSCLASSE", "UF do conselho:", CAbas::Texto, {}, 2},
        {"NMRESP", "Médico responsável pelo PCMSO:", CAbas::Texto, {}, 70},
        {"CPFRESP", "CPF do responsável:", CAbas::Texto, {}, 14},
    };
}

QList<CampoFicha> camposAgenteNocivo()
{
    const ItensAbas uso = {{"0", " 0 - Não se aplica;"}, {"1", " 1 - Não utilizado;"}, {"2", " 2 - Utilizado"}};
    ItensAbas unidades;
    const char *nomes[] = {"dose diária de ruído", "decibel linear (dB (linear))", "decibel (C) (dB(C))",
                           "decibel (A) (dB(A))", "metro por segundo ao quadrado (m/s2)",
                           "metro por segundo elevado a 1,75 (m/s1,75)", "parte de vapor ou gás por milhão de partes "
                           "de ar contaminado (ppm)",
                           "miligrama por metro cúbico de ar (mg/m3)", "fibra por centímetro cúbico (f/cm3)",
                           "grau Celsius (ºC)", "metro por segundo (m/s)", "porcentual", "lux (lx)",
                           "unidade formadora de colônias por metro cúbico (ufc/m3)", "dose diária",
                           "dose mensal", "dose trimestral", "dose anual", "watt por metro quadrado (W/m2)",
                           "ampère por metro (A/m)", "militesla (mT)", "microtesla (μT)", "miliampère (mA)",
                           "quilovolt por metro (kV/m)", "volt por metro (V/m)", "joule por metro quadrado (J/m2)",
                           "milijoule por centímetro quadrado (mJ/cm2)", "milisievert (mSv)",
                           "milhão de partículas por decímetro cúbico (mppdc)", "umidade relativa do ar (UR (%))"};
    for (int i = 0; i < 30; ++i)
        unidades.append({QString::number(i + 1), QStringLiteral("%1 - %2").arg(i + 1, 2).arg(QString::fromUtf8(nomes[i]))});
    return {
        {"DTINICONDICAO", "Data de início da condição:", CAbas::Data},
        {"DTFIMCONDICAO", "Data final da condição:", CAbas::Data},
        {"LOCALAMB", "Tipo de estabelecimento", CAbas::Escolha,
         {{"1", "1 - Estabelecimento do próprio empregador"}, {"2", "2 - Estabelecimento de terceiros"}}},
        {"DSCSETOR", "Descrição do lugar administrativo:", CAbas::Memo},
        {"TPINSC", "Tipo Inscrição", CAbas::Escolha, {{"1", "1 - CNPJ"}, {"3", "3 - CAEPF"}, {"4", "4 - CNO"}}},
        {"NRINSC", "Número de inscrição:", CAbas::Texto, {}, 14},
        {"DSCATIVDES", "Descrição das Atividades Desempenhadas:", CAbas::Memo},
        {"CODAGNOC", "Código do agente nocivo:", CAbas::Escolha},
        {"TPAVAL", "Tipo de avaliação", CAbas::Escolha, {{"1", "1 - Quantitativo"}, {"2", "2 - Qualitativo"}}},
        {"INTCONC", "Intensidade/concentração:", CAbas::Numero},
        {"LIMTOL", "Limite de tolerância:", CAbas::Numero},
        {"UNMED", "Unidade de medida", CAbas::Escolha, unidades},
        {"TECMEDICAO", "Técnica de medição:", CAbas::Texto, {}, 40},
        {"UTILIZEPC", "Utilização de EPC", CAbas::Escolha, uso},
        {"EFICEPC", "EPC eficaz ?", CAbas::Marca},
        {"UTILIZEPI", "Utilização de EPI", CAbas::Escolha, uso},
        {"EFICEPI", "EPI eficaz ?", CAbas::Marca},
        {"DOCAVAL", "Certificado de Aprovação - CA ou documento de avaliação do EPI.:", CAbas::Texto, {}, 255},
        {"MEDPROTECAO", "Medida de proteção coletiva tentada ?", CAbas::Marca},
        {"CONDFUNCTO", "Condições de funcionamento observadas ?", CAbas::Marca},
        {"USOININT", "Uso ininterrupto observado ?", CAbas::Marca},
        {"PRZVALID", "Prazo de validade observado ?", CAbas::Marca},
        {"PERIODICTROCA", "Periodicidade de troca observada ?", CAbas::Marca},
        {"HIGIENIZACAO", "Higienização observada ?", CAbas::Marca},
        {"CPFRESP", "CPF do responsável pelos registros ambientais:", CAbas::Texto, {}, 11},
        {"IDEOC", "Órgão de classe", CAbas::Escolha, {{"1", "1 - CRM"}, {"4", "4 - CREA"}, {"9", "9 - Outros"}}},
        {"DSCOC", "Descrição do órgão de classe:", CAbas::Texto, {}, 20},
        {"NROC", "Número de inscrição no órgão de classe:", CAbas::Texto, {}, 14},
        {"UFOC", "UF do órgão de classe:", CAbas::Texto, {}, 2},
        {"OBSCOMPL", "Observação complementar:", CAbas::Memo},
    };
}

QList<CampoFicha> camposPericulosidade()
{
    QList<CampoFicha> campos;
    const char *ambiente = "Código do ambiente de trabalho constante da tabela S-1060:";
    for (const auto &[bloco, s] : {std::pair{"PERICULOSIDADE / INSALUBRIDADE", "P"}, std::pair{"APOSENTADORIA", "A"}}) {
        const QString b = QString::fromUtf8(bloco) + QStringLiteral(" - ");
        const QString x = QLatin1String(s);
        campos << CampoFicha{QStringLiteral("DTINICONDICAO_%1I").arg(x), b + QStringLiteral("Inicio"), CAbas::Data}
               << CampoFicha{QStringLiteral("CODAMB_%1I").arg(x), QString::fromUtf8(ambiente), CAbas::Escolha}
               << CampoFicha{QStringLiteral("CODFATRIS_%1I").arg(x), QStringLiteral("Fator de risco:"), CAbas::Escolha}
               << CampoFicha{QStringLiteral("DTALTCONDICAO_%1A").arg(x), b + QStringLiteral("Alteração"), CAbas::Data}
               << CampoFicha{QStringLiteral("CODAMB_%1A").arg(x), QString::fromUtf8(ambiente), CAbas::Escolha}
               << CampoFicha{QStringLiteral("CODFATRIS_%1A").arg(x), QStringLiteral("Fator de risco:"), CAbas::Escolha}
               << CampoFicha{QStringLiteral("DTFIMCONDICAO_%1F").arg(x), b + QStringLiteral("Fim"), CAbas::Data}
               << CampoFicha{QStringLiteral("CODAMB_%1F").arg(x), QString::fromUtf8(ambiente), CAbas::Escolha};
    }
    return campos;
}

} // namespace

AbaSST::AbaSST(TDM &dm, Evento evento, QWidget *parent)
    : QWidget(parent)
    , m_dm(dm)
    , m_evento(evento)
{
    auto *l = new QVBoxLayout(this);
    QString grupo;
    Dataset *ds = nullptr;
    QList<QPair<QString, QString>> colunas;
    QList<CampoFicha> campos;
    switch (evento) {
    case Evento::Acidente:
        grupo = QStringLiteral("Comunicação de Acidente de Trabalho (CAT)");
        ds = dm.PS_2210_Acidente;
        colunas = {{"DTACID", "Data Acidente"}, {"HRACID", "Hora Acidente"}, {"COD_CODACI", "Cód.Acidente"},
                   {"COD_SITGER", {}}};
        campos = camposAcidente();
        break;
    case Evento::Saude:
        grupo = QStringLiteral("Saude do Trabalhador");
        ds = dm.PS_2220_Saude;
        colunas = {{"DTASO", "Data do Atestado Saúde Ocupacional"}, {"DTEXM", "Data do Exame"},
                   {"TExame", "Tipo do exame médico ocupacional"}};
        campos = camposSaude();
        break;
    case Evento::AgenteNocivo:
        grupo = QStringLiteral("Agente Nocivo");
        ds = dm.PS_2240_Agnocivo;
        colunas = {{"DTINICONDICAO", "Data Inicio da Condição"}, {"CODAGNOC", "Cod.Ag.Nocivo"}, {"DSCATIVDES", {}},
                   {"DTFIMCONDICAO", "Data final da Condição"}};
        campos = camposAgenteNocivo();
        break;
    case Evento::Periculosidade:
        grupo = QStringLiteral("Periculosidade, Insalubridade e Aposentadoria");
        ds = dm.PS_2241_Peri;
        for (const CampoFicha &c : camposPericulosidade())
            if (!c.coluna.startsWith(QLatin1String("CODFATRIS")))
                colunas.append({c.coluna, {}});
        campos = camposPericulosidade();
        break;
    }
    auto *box = new QGroupBox(grupo, this);
    auto *lb = new QVBoxLayout(box);
    l->addWidget(box);
    Registros = new PaginasRegistro(box, ds, colunas);
    Registros->setObjectName(QStringLiteral("PaginasSST"));
    lb->addWidget(Registros);
    Registros->usaFicha(campos);
    // "..." beside each code: the code table's form, its rows listed again
    // on return.
    struct Consulta
    {
        const char *coluna, *chave, *titulo;
        Dataset *tabela;
    };
    QList<Consulta> consultas;
    switch (evento) {
    case Evento::Acidente:
        consultas = {{"COD_PARCOR", "TTF_Parte_Corpo", "Parte do Corpo Atingida", dm.TS_PARTE_CORPO},
                     {"COD_AGECAU", "TTF_Agente_Causador", "Agente Causador", dm.TS_AGENTE_CAUSADOR},
                     {"COD_NATLES", "TTF_Natureza_Lesao", "Natureza da Lesão", dm.TS_NATUREZA_LESAO},
                     {"CODMUNIC", "TTF_Muni", "Municípios", dm.TS_Muni},
                     {"COD_SITGER", "TTF_Codigo_Acidente", "Tipo de Acidente de Trabalho", dm.TS_SITUACAO_GERADORA}};
        break;
    case Evento::Saude:
        consultas = {{"PROCREALIZADO", "TTF_Proced_Diag", "Tabela 27 - Procedimentos Diagnósticos", dm.TS_ProcDiag}};
        break;
    case Evento::AgenteNocivo:
        consultas = {{"CODAGNOC", "TTF_Fatores_Risco", "Fatores de Risco", dm.TS_FATORES_RISCO}};
        break;
    case Evento::Periculosidade:
        for (const char *c : {"CODFATRIS_PI", "CODFATRIS_PA", "CODFATRIS_AI", "CODFATRIS_AA"})
            consultas.append({c, "TTF_Fatores_Risco", "Fatores de Risco", dm.TS_FATORES_RISCO});
        break;
    }
    for (const Consulta &c : std::as_const(consultas)) {
        QPushButton *b = Registros->ficha->botaoAoLado(QLatin1String(c.coluna));
        if (!b)
            continue;
        connect(b, &QPushButton::clicked, this, [this, c] {
            ModuleRegistry::abre(QLatin1String(c.chave), QString::fromUtf8(c.titulo), this, 0);
            if (c.tabela && c.tabela->isOpen())
                c.tabela->refresh();
            preencheListas();
        });
    }
    btnFechar = new QPushButton(QStringLiteral("Fechar"), this);
    btnFechar->setObjectName(QStringLiteral("btnFechar"));
    l->addWidget(btnFechar);

    FichaCampos *ficha = Registros->ficha;
    Registros->aoIncluir = [this, ficha] {
        switch (m_evento) {
        case Evento::Acidente:
            novoAcidente(m_dm);
            break;
        case Evento::Saude:
            novoAso(m_dm);
            break;
        case Evento::AgenteNocivo:
            novoAgenteNocivo(m_dm);
            break;
        case Evento::Periculosidade:
            abreAmbientes(m_dm);
            preencheListas();
            break;
        }
        ficha->carrega(Registros->dataset());
    };
    Registros->aoAlterar = [this, ficha] {
        switch (m_evento) {
        case Evento::Acidente:
            alteraAcidente(m_dm);
            break;
        case Evento::Saude:
            alteraAso(m_dm);
            break;
        case Evento::Periculosidade:
            abreAmbientes(m_dm);
            preencheListas();
            break;
        case Evento::AgenteNocivo:
            break;
        }
        ficha->carrega(Registros->dataset());
    };
    if (evento == Evento::Acidente) {
        Registros->grava = [this, ficha] {
            Dataset *a = m_dm.PS_2210_Acidente;
            if (a->state() == Dataset::State::Browse)
                a->edit();
            ficha->grava(a);
            const QString cep = cepArmazenado(ficha->texto(QStringLiteral("CEP")));
            a->setValue(QStringLiteral("CEP"), cep.isEmpty() ? QVariant(QMetaType(QMetaType::QString)) : QVariant(cep));
            a->post();
            m_dm.Tran_Main->commitRetaining();
        };
    }
}

QString AbaSST::legenda() const
{
    switch (m_evento) {
    case Evento::Acidente:
        return QStringLiteral("ACIDENTE");
    case Evento::Saude:
        return QStringLiteral("SAUDE(2220)");
    case Evento::AgenteNocivo:
        return QStringLiteral("RISCO(2240)");
    case Evento::Periculosidade:
        break;
    }
    return QStringLiteral("PERI,INSA,APOS(2241)");
}

void AbaSST::mostra()
{
    preencheListas();
    Registros->listagem();
}

void AbaSST::preencheListas()
{
    FichaCampos *ficha = Registros->ficha;
    switch (m_evento) {
    case Evento::Acidente:
        ficha->defineItens(QStringLiteral("COD_SITGER"), itensDe(m_dm.TS_SITUACAO_GERADORA, "COD_SITGER"));
        ficha->defineItens(QStringLiteral("COD_PARCOR"), itensDe(m_dm.TS_PARTE_CORPO, "COD_PARCOR"));
        ficha->defineItens(QStringLiteral("COD_AGECAU"), itensDe(m_dm.TS_AGENTE_CAUSADOR, "COD_AGECAU"));
        ficha->defineItens(QStringLiteral("COD_NATLES"), itensDe(m_dm.TS_NATUREZA_LESAO, "COD_NATLES"));
        break;
    case Evento::AgenteNocivo:
        ficha->defineItens(QStringLiteral("CODAGNOC"), itensDe(m_dm.TS_FATORES_RISCO, "COD_FATRIS"));
        break;
    case Evento::Periculosidade: {
        const auto fatores = itensDe(m_dm.TS_FATORES_RISCO, "COD_FATRIS");
        const auto ambientes = itensDe(m_dm.OS_Ccusto, "COD_CCUSTO");
        for (const QString &s : {QStringLiteral("PI"), QStringLiteral("PA"), QStringLiteral("PF"),
                                 QStringLiteral("AI"), QStringLiteral("AA"), QStringLiteral("AF")}) {
            ficha->defineItens(QStringLiteral("CODAMB_") + s, ambientes);
            ficha->defineItens(QStringLiteral("CODFATRIS_") + s, fatores);
        }
        break;
    }
    case Evento::Saude:
        break;
    }
}

} // namespace kx::payroll
