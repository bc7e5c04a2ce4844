#include "payroll/PersonnelTabs.h"

#include "common/DocumentValidation.h"
#include "common/TextRoutines.h"
#include "data/UDados.h"
#include "payroll/PppDocument.h"
#include "payroll/PppRecords.h"
#include "payroll/RecordPages.h"
#include "platform/db/Dataset.h"
#include "platform/sys/Clock.h"
#include "platform/ui/DataChoice.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/MaskedEdit.h"
#include "platform/ui/ModuleRegistry.h"
#include "registers/BarraRegistro.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <QVBoxLayout>

using kx::ui::ModuleRegistry;

namespace kx::payroll {

namespace {

using CPppAba = CampoFicha;
using ItensPppAba = QList<QPair<QString, QString>>;

QString textoPppAba(Dataset *ds, const char *coluna)
{
    return ds->field(QLatin1String(coluna))->asString().trimmed();
}

ItensPppAba valoresDe(Dataset *ds, const char *coluna)
{
    ItensPppAba itens;
    if (!ds->isOpen())
        return itens;
    const int i = ds->field(QLatin1String(coluna))->index();
    for (int r = 0; r < ds->recordCount(); ++r) {
        const QString v = ds->valueAt(r, i).toString().trimmed();
        itens.append({v, v});
    }
    return itens;
}

const QStringList TextosRequisitos = {
    QStringLiteral("Foi tentada a implementação de medidas de proteção coletiva, de caráter administrativos ou de "
                   "organização do trabalho, optando-se pelo EPI por inviabilidade técnica, insuficiência ou "
                   "interinidade, ou ainda em caráter complementar ou emergencial."),
    QStringLiteral("Foram observadas as condições de funcionamento e do uso ininterrupto do EPI ao longo do tempo, "
                   "conforme especificação técnica do fabricante, ajustada às condições de campo."),
    QStringLiteral("Foi observado o prazo de validade, conforme Certificado de Aprovação-CA do MTE."),
    QStringLiteral("Foi observada a periodicidade de troca definida pelos programas ambientais, comprovada mediante "
                   "recibo assinado pelo usuário em época própria."),
    QStringLiteral("Foi observada a higienização."),
};

PaginasRegistro *paginas(QWidget *pai, QVBoxLayout *l, const QString &grupo, Dataset *ds, const ItensPppAba &colunas,
                         bool legendasCurtas)
{
    auto *g = new QGroupBox(grupo, pai);
    auto *lg = new QVBoxLayout(g);
    PaginasRegistro::Legendas leg;
    leg.salvar = QStringLiteral("Salvar");
    leg.desistir = QStringLiteral("&Cancelar");
    if (legendasCurtas) {
        leg.incluir = QStringLiteral("Incluir");
        leg.alterar = QStringLiteral("Alterar");
        leg.excluir = QStringLiteral("Excluir");
    }
    auto *p = new PaginasRegistro(g, ds, colunas, leg);
    lg->addWidget(p);
    l->addWidget(g);
    return p;
}

// The NIT of a responsible: the bare mask is no NIT; anything else must
// pass the PIS/NIT check (which says why it fails).
void checaNit(PaginasRegistro *p)
{
    auto *nit = static_cast<QLineEdit *>(p->ficha->controle(QStringLiteral("NIT")));
    aoSair(nit, [nit] {
        QString t = nit->text();
        if (t.remove(QRegularExpression(QStringLiteral("[^0-9]"))).isEmpty())
            return;
        if (!ValidaPIS(t))
            nit->setFocus();
    });
}

} // namespace

AbaPpp::AbaPpp(TDM &dm, QWidget *parent)
    : QWidget(parent)
    , m_dm(dm)
{
    setObjectName(QStringLiteral("AbaPpp"));
    auto *l = new QVBoxLayout(this);
    lblEmpregado = new QLabel(this);
    lblEmpregado->setObjectName(QStringLiteral("lblEmpregado"));
    l->addWidget(lblEmpregado);
    auto *meio = new QHBoxLayout;
    l->addLayout(meio, 1);
    auto *folhas = new QTabWidget(this);
    folhas->setObjectName(QStringLiteral("FolhasPpp"));
    meio->addWidget(folhas, 1);

    auto *f1 = new QWidget(folhas);
    auto *l1 = new QVBoxLayout(f1);
    folhas->addTab(f1, QStringLiteral("LOTAÇÃO E ATRIBUIÇÃO"));
    Atribuicao = paginas(f1, l1, QStringLiteral(" Lotação e Atribuição "), dm.PS_Atribuicao,
                         {{"PERIODOI", "Periodo Ini."}, {"PERIODOF", "Período Fim"}, {"SETOR", "Setor"},
                          {"CARGO", "Cargo"}, {"FUNCAO", "Função"}, {"CBO", {}}, {"GFIP", {}},
                          {"ATIVIDADE", "Atividade"}},
                         true);
    Atribuicao->usaFicha({{"PERIODOI", "Periodo Inicial :", CPppAba::Data},
                          {"PERIODOF", "Periodo Final :", CPppAba::Data},
                          {"SETOR", "Setor :", CPppAba::Escolha},
                          {"CARGO", "Cargo :", CPppAba::Escolha},
                          {"FUNCAO", "Função :", CPppAba::Escolha},
                          {"GFIP", "Gfip :", CPppAba::Texto, {}, 2},
                          {"CBO", "CBO :", CPppAba::Texto, {}, 7},
                          {"ATIVIDADE", "Atividades :", CPppAba::Memo}});
    for (int i = 0; i < 5; ++i) {
        chkRequisito[i] = new QCheckBox(TextosRequisitos[i].left(100), f1);
        chkRequisito[i]->setToolTip(TextosRequisitos[i]);
        chkRequisito[i]->setObjectName(QStringLiteral("chkRequisito%1").arg(i + 1));
        l1->addWidget(chkRequisito[i]);
    }

    auto *f2 = new QWidget(folhas);
    auto *l2 = new QVBoxLayout(f2);
    folhas->addTab(f2, QStringLiteral("EXPOSIÇÃO A FATORES DE RISCOS"));
    Exposicao = paginas(f2, l2, QStringLiteral("Exposição a Fatores de Risco"), dm.PS_Exposicao,
                        {{"PERIODOI", "Periodo Ini."}, {"PERIODOF", "Período Fim"}, {"TIPO", "Tipo"},
                         {"FATORRISCO", "Fator de Risco"}, {"INTENS_CONC", "Intens/Conc"},
                         {"TECNICA", "Técnica Utilizada"}, {"PE_EPC", "EPC Eficaz(S/N)"},
                         {"PE_EPI", "EPI Eficaz(S/N)"}, {"CA_EPI", "CA EPI"}},
                        true);
    const ItensPppAba simNao = {{"S", "Sim"}, {"N", "Não"}};
    Exposicao->usaFicha({{"PERIODOI", "Periodo Inicial :", CPppAba::Data},
                         {"PERIODOF", "Periodo Final :", CPppAba::Data},
                         {"TIPO", "Tipo :", CPppAba::Leitura},
                         {"FATORRISCO", "Fator de Risco :", CPppAba::Escolha},
                         {"TECNICA", "Técnica :", CPppAba::Escolha},
                         {"INTENS_CONC", " Int./Conc. ", CPppAba::Escolha,
                          {{"NA", "NA"}, {"Intensidade", "Intensidade"}, {"Concentração", "Concentração"}}},
                         {"PE_EPC", " EPC Eficaz ", CPppAba::Escolha, simNao},
                         {"PE_EPI", " EPI Eficaz ", CPppAba::Escolha, simNao},
                         {"CA_EPI", "CA EPI :", CPppAba::Texto, {}, 5}});
    const ItensPppAba colunasResp = {{"PERIODOI", "Periodo Ini."}, {"PERIODOF", "Período Fim"}, {"NOME", "Nome"},
                               {"NIT", {}}, {"REGISTRO", "Registro"}};
    RespAmb = paginas(f2, l2, QStringLiteral(" Responsável pelos registros ambientais "), dm.PS_RespAmb, colunasResp,
                      false);
    RespAmb->usaFicha({{"PERIODOI", "Periodo Inicial :", CPppAba::Data},
                       {"PERIODOF", "Periodo Final :", CPppAba::Data},
                       {"NIT", "NIT :", CPppAba::Texto, {}, 14},
                       {"NOME", "Nome :", CPppAba::Texto, {}, 50},
                       {"REGISTRO", "Registro :", CPppAba::Texto, {}, 20}});

    auto *f3 = new QWidget(folhas);
    auto *l3 = new QVBoxLayout(f3);
    folhas->addTab(f3, QStringLiteral("EXAMES MÉDICOS CLÍNICOS E COMPLEMENTARES"));
    Exames = paginas(f3, l3, QStringLiteral(" Exames Médicos Clínicos e Complementares "), dm.PS_Exames,
                     {{"DATAE", "Data"}, {"TIPOEXAME", "Tipo"}, {"NATUREZA", "Natureza"}, {"COD_EXAME", "Cod.Exame"},
                      {"REF_SEQ", "Exame (R=Referencial, S=Sequencial)"}, {"RESULTADO", "Resultado"},
                      {"REGISTRO", {}}},
                     true);
    Exames->usaFicha({{"DATAE", "Data :", CPppAba::Data},
                      {"TIPOEXAME", "Tipo de Exame", CPppAba::Escolha,
                       {{"A", "Adimissional"}, {"P", "Periódico"}, {"R", "Retorno ao Trabalho"},
                        {"M", "Mudança Função"}, {"D", "Demissional"}}},
                      {"NATUREZA", "Natureza :", CPppAba::Escolha},
                      {"COD_EXAME", "Cod.Exame : (17 difitos AAAAAAAA999999999, 8 Letras e 9 Números)", CPppAba::Texto,
                       {}, 17},
                      {"REF_SEQ", "Tipo de Exame", CPppAba::Escolha, {{"R", "Referêncial"}, {"S", "Sequencial"}}},
                      {"RESULTADO", "Resultado", CPppAba::Escolha,
                       {{"N", "(X) Normal"},
                        {"AE", "(X) Alterado  (X) Estável"},
                        {"AAO", "(X) Alterado  (X) Agravamento  (X) Ocupacional"},
                        {"AAN", "(X) Alterado  (X) Agravamento  (X) Não Ocupacional"}}},
                      {"REGISTRO", "Registro :", CPppAba::Escolha}});
    RespBio = paginas(f3, l3, QStringLiteral(" Responsável pela monitoração biológica "), dm.PS_RespBio,
                      colunasResp + ItensPppAba{{"CNPJ_LAB", "CNPJ LAB"}, {"UF_CRM", "UF CRM"}}, false);
    ItensPppAba estados;
    for (const QString &uf : kx::registers::siglasEstados())
        estados.append({uf, uf});
    RespBio->usaFicha({{"PERIODOI", "Periodo Inicial :", CPppAba::Data},
                       {"PERIODOF", "Periodo Final :", CPppAba::Data},
                       {"NIT", "NIT :", CPppAba::Texto, {}, 14},
                       {"NOME", "Nome :", CPppAba::Texto, {}, 50},
                       {"REGISTRO", "Registro : (Só numerico p/ CAGED)", CPppAba::Texto, {}, 20},
                       {"CNPJ_LAB", "CNPJ_LAB :", CPppAba::Texto, {}, 18},
                       {"UF_CRM", "UF_CRM :", CPppAba::Escolha, estados}});
    checaNit(RespAmb);
    checaNit(RespBio);

    // side panel
    auto *lado = new QVBoxLayout;
    meio->addLayout(lado);
    auto *cat = new QGroupBox(QStringLiteral("========== CAT Registrada =========="), this);
    auto *lc = new QFormLayout(cat);
    for (int i = 0; i < 4; ++i) {
        edtDataCat[i] = new kx::ui::MaskedEdit(cat);
        edtDataCat[i]->setObjectName(QStringLiteral("edtDataCat%1").arg(i + 1));
        edtDataCat[i]->setEditMask(QStringLiteral("!99/99/0000;1;_"));
        edtNumeroCat[i] = new QLineEdit(cat);
        edtNumeroCat[i]->setObjectName(QStringLiteral("edtNumeroCat%1").arg(i + 1));
        lc->addRow(QStringLiteral("Data do Registro"), edtDataCat[i]);
        lc->addRow(QStringLiteral("Número da CAT"), edtNumeroCat[i]);
    }
    lado->addWidget(cat);
    auto *lf = new QHBoxLayout;
    lf->addWidget(new QLabel(QStringLiteral("Função :"), this));
    cmbFuncao = new QComboBox(this);
    cmbFuncao->setObjectName(QStringLiteral("cmbFuncao"));
    cmbFuncao->setEditable(true);
    cmbFuncao->setToolTip(QStringLiteral("Campo opcional, é necessário para emitir PPP"));
    lf->addWidget(cmbFuncao, 1);
    btnFuncao = new QPushButton(QStringLiteral("..."), this);
    btnFuncao->setObjectName(QStringLiteral("btnFuncao"));
    btnFuncao->setMaximumWidth(30);
    lf->addWidget(btnFuncao);
    lado->addLayout(lf);
    rgBrPdh = new kx::ui::RadioGroup(QStringLiteral("PPP (BR/PDH)"),
                                     {QStringLiteral("Não Aplicavel"), QStringLiteral("Beneficiário Reabilitado"),
                                      QStringLiteral("Portador de Deficiencia Habilitado")},
                                     this);
    rgBrPdh->setItemIndex(0);
    lado->addWidget(rgBrPdh);
    btnImprimir = new QPushButton(QStringLiteral("&Imprimir"), this);
    btnImprimir->setObjectName(QStringLiteral("btnImprimir"));
    btnFechar = new QPushButton(QStringLiteral("&Fechar"), this);
    btnFechar->setObjectName(QStringLiteral("btnFechar"));
    lado->addWidget(btnImprimir);
    lado->addWidget(btnFechar);
    lado->addStretch();
    l->addWidget(new QLabel(QStringLiteral("Observações no PPP:"), this));
    memoObs = new QPlainTextEdit(this);
    memoObs->setObjectName(QStringLiteral("memoObs"));
    memoObs->setMaximumHeight(60);
    l->addWidget(memoObs);

    // defaults and field exits
    Atribuicao->aoIncluir = [this] {
        novaAtribuicao(m_dm, kx::clock::today());
        Atribuicao->ficha->carrega(m_dm.PS_Atribuicao);
    };
    Atribuicao->aoAlterar = [this] {
        alteraAtribuicao(m_dm);
        Atribuicao->ficha->carrega(m_dm.PS_Atribuicao);
    };
    Exposicao->aoIncluir = [this] {
        novaExposicao(m_dm, kx::clock::today());
        Exposicao->ficha->carrega(m_dm.PS_Exposicao);
    };
    Exames->aoIncluir = [this] {
        novoExame(m_dm, kx::clock::today());
        Exames->ficha->carrega(m_dm.PS_Exames);
    };
    for (PaginasRegistro *r : {RespAmb, RespBio})
        r->aoIncluir = [this, r] {
            novoResponsavel(r->dataset(), kx::clock::today());
            r->ficha->carrega(r->dataset());
        };
    auto aoEscolher = [](FichaCampos *ficha, const QString &coluna, std::function<void(const QString &)> passo) {
        auto *cb = static_cast<QComboBox *>(ficha->controle(coluna));
        QObject::connect(cb, &QComboBox::activated, cb, [cb, passo] { passo(cb->currentData().toString()); });
    };
    aoEscolher(Atribuicao->ficha, QStringLiteral("CARGO"), [this](const QString &cargo) {
        cargoEscolhido(m_dm, cargo);
        Atribuicao->ficha->defineTexto(QStringLiteral("CBO"), textoPppAba(m_dm.PS_Atribuicao, "CBO"));
    });
    aoEscolher(Atribuicao->ficha, QStringLiteral("FUNCAO"), [this](const QString &funcao) {
        funcaoEscolhida(m_dm, funcao);
        Atribuicao->ficha->defineTexto(QStringLiteral("ATIVIDADE"), textoPppAba(m_dm.PS_Atribuicao, "ATIVIDADE"));
    });
    aoEscolher(Exposicao->ficha, QStringLiteral("FATORRISCO"), [this](const QString &agente) {
        agenteEscolhido(m_dm, agente);
        Exposicao->ficha->defineTexto(QStringLiteral("TIPO"), textoPppAba(m_dm.PS_Exposicao, "TIPO"));
        Exposicao->ficha->defineTexto(QStringLiteral("INTENS_CONC"), textoPppAba(m_dm.PS_Exposicao, "INTENS_CONC"));
    });

    aoSair(cmbFuncao, [this] { cmbFuncaoExit(); });
    connect(btnFuncao, &QPushButton::clicked, this, [this] {
        ModuleRegistry::abre(QStringLiteral("TPF_Funcao"), QStringLiteral("Funções"), this, 1);
        cmbFuncao->clear();
        cmbFuncao->addItems(QStringList());
        for (const auto &f : valoresDe(m_dm.PS_Funcao, "FUNCAO"))
            cmbFuncao->addItem(f.first);
        cmbFuncao->setFocus();
    });
    connect(btnImprimir, &QPushButton::clicked, this, &AbaPpp::imprime);
}

void AbaPpp::preencheListas()
{
    Atribuicao->ficha->defineItens(QStringLiteral("SETOR"), valoresDe(m_dm.PS_Tomador, "COD_TOMADOR"));
    Atribuicao->ficha->defineItens(QStringLiteral("CARGO"), valoresDe(m_dm.PS_Cargo, "CARGO"));
    Atribuicao->ficha->defineItens(QStringLiteral("FUNCAO"), valoresDe(m_dm.PS_Funcao, "FUNCAO"));
    Exposicao->ficha->defineItens(QStringLiteral("FATORRISCO"), valoresDe(m_dm.PS_Agentes, "DESCRICAO"));
    Exposicao->ficha->defineItens(QStringLiteral("TECNICA"), valoresDe(m_dm.PS_Tecnica, "DESCRICAO"));
    Exames->ficha->defineItens(QStringLiteral("NATUREZA"), valoresDe(m_dm.PS_Natureza, "DESCRICAO"));
    Exames->ficha->defineItens(QStringLiteral("REGISTRO"), valoresDe(m_dm.PS_RespBio, "REGISTRO"));
}

void AbaPpp::mostra()
{
    Dataset *folha = m_dm.PS_Folha;
    if (!folha->isOpen() || !folha->hasCurrentRow())
        return;
    abrePpp(m_dm);
    preencheListas();
    for (PaginasRegistro *p : {Atribuicao, Exposicao, RespAmb, Exames, RespBio})
        p->listagem();
    lblEmpregado->setText(QStringLiteral("Mat.: %1   Empregado: %2   Cargo: %3   Admissão: %4")
                              .arg(textoPppAba(folha, "MAT"), textoPppAba(folha, "EMPREGADO"), textoPppAba(folha, "CARGO"),
                                   folha->field(QStringLiteral("ADMISSAO"))->asDate().toString(
                                       QStringLiteral("dd/MM/yyyy"))));
    memoObs->setPlainText(folha->field(QStringLiteral("OBSERVACOES_PPP"))->asString());
    cmbFuncao->setEditText(textoPppAba(folha, "FUNCAO"));
}

// The lists are re-queried on every show, so leaving the tab lets them go.
// A resize while the tab is in view keeps them: the grids stay filled.
void AbaPpp::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    fechaPpp(m_dm);
}

void AbaPpp::cmbFuncaoExit()
{
    if (!m_dm.PS_Folha->isOpen() || !m_dm.PS_Folha->hasCurrentRow())
        return;
    const QString digitado = cmbFuncao->currentText();
    // A function longer than the employee's column is refused before his
    // row is touched, instead of the database stopping the save.
    const int maximo = m_dm.PS_Folha->field(QStringLiteral("FUNCAO"))->size();
    if (const QString funcao = funcaoDigitada(digitado).funcao; maximo > 0 && funcao.size() > maximo) {
        kx::ui::dialogs().message(kx::ui::MessageKind::Warning,
                                  QStringLiteral("A função tem %1 caracteres e o máximo é %2.")
                                      .arg(funcao.size())
                                      .arg(maximo));
        cmbFuncao->setFocus();
        return;
    }
    gravaFuncao(m_dm, digitado);
    cmbFuncao->clear();
    for (const auto &f : valoresDe(m_dm.PS_Funcao, "FUNCAO"))
        cmbFuncao->addItem(f.first);
    cmbFuncao->setEditText(digitado);
}

void AbaPpp::fecha()
{
    if (m_dm.PS_Folha->isOpen() && m_dm.PS_Folha->hasCurrentRow())
        gravaObservacoesPpp(m_dm, memoObs->toPlainText());
}

void AbaPpp::imprime()
{
    CatPpp cats[4];
    for (int i = 0; i < 4; ++i)
        cats[i] = {edtDataCat[i]->editText(), edtNumeroCat[i]->text()};
    bool requisitos[5];
    for (int i = 0; i < 5; ++i)
        requisitos[i] = chkRequisito[i]->isChecked();
    const DadosPpp d = leDadosPpp(m_dm, cats, requisitos, memoObs->toPlainText(), kx::clock::today());
    documentoPpp(d).preview(QStringLiteral("Impressão do PPP"));
}

} // namespace kx::payroll
