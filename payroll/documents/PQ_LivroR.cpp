#include "payroll/documents/PQ_LivroR.h"

#include "data/UDados.h"
#include "payroll/PU_PESSOAL.h"
#include "payroll/documents/PQ_LisFun.h"
#include "platform/db/Dataset.h"
#include "platform/db/Query.h"
#include "platform/report/ReportDocument.h"
#include "platform/sys/Clock.h"
#include "platform/ui/DataChoice.h"
#include "platform/ui/DataGrid.h"
#include "platform/ui/ModuleRegistry.h"
#include "platform/ui/Nomeado.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QPushButton>

using kx::ui::nomeado;

namespace kx::payroll {

namespace {

const QString TituloLivro = QStringLiteral("Livro Registro de Empregados");

QList<documentos::Ficha> linhasDe(Query &q)
{
    QList<documentos::Ficha> l;
    for (q.open(); !q.eof(); q.next())
        l << fichaDaConsulta(q);
    q.close();
    return l;
}

QHash<QString, QString> tabelaDe(const QString &sql)
{
    Query q(DM->DB_Main, DM->Tran_Main);
    q.setSql(sql);
    QHash<QString, QString> t;
    for (q.open(); !q.eof(); q.next())
        t.insert(q.value(0).toString().trimmed(), q.value(1).toString());
    return t;
}

QDateTime lrMeiaNoite(const QDate &d)
{
    return QDateTime(d, QTime(0, 0));
}

// The result lines of the payroll items of a group set.
const QString LancamentosSql = QStringLiteral(
    "select P_PROVENTOS.*, P_PTRD.GPROV, P_PTRD.DESCRICAO from P_PROVENTOS "
    "left outer join P_PTRD on P_PROVENTOS.CODCH = P_PTRD.CODCH "
    "where P_PROVENTOS.COD_EMP = :emp and P_PROVENTOS.MAT = :mat ");

QList<documentos::Ficha> faltasEntre(int codEmp, const QString &mat, const QDate &ini, const QDate &fim)
{
    if (!ini.isValid() || !fim.isValid())
        return {};
    Query q(DM->DB_Main, DM->Tran_Main);
    q.setSql(LancamentosSql
             + QStringLiteral("and P_PROVENTOS.DATAP >= :ini and P_PROVENTOS.DATAP < :fim and P_PTRD.GPROV = 'FA' "
                              "order by P_PROVENTOS.DATAP, P_PROVENTOS.CODCH"));
    q.setParams({{QStringLiteral("emp"), codEmp},
                 {QStringLiteral("mat"), mat},
                 {QStringLiteral("ini"), lrMeiaNoite(ini)},
                 {QStringLiteral("fim"), lrMeiaNoite(fim.addDays(1))}});
    return linhasDe(q);
}

} // namespace

documentos::TabelasLivro tabelasDoLivro()
{
    documentos::TabelasLivro t;
    t.causas = tabelaDe(QStringLiteral("select COD_CAF, DESCRICAO from T_CAF"));
    t.nacionalidades = tabelaDe(QStringLiteral("select COD_NAC, DESCRICAO from T_NAC"));
    t.escolaridades = tabelaDe(QStringLiteral("select COD_GRI, DESCRICAO from T_GRI"));
    t.racas = tabelaDe(QStringLiteral("select COD_RACA, DESCRICAO from T_RACA"));
    t.horario = &horarioDoCodigo;
    return t;
}

documentos::DadosLivro dadosDoLivro(int codEmp, const documentos::Ficha &empregado, const QDate &fimCompetencia)
{
    documentos::DadosLivro d;
    const QString mat = empregado.texto(QStringLiteral("MAT"));
    const QVariantMap chave{{QStringLiteral("emp"), codEmp}, {QStringLiteral("mat"), mat}};
    Query q(DM->DB_Main, DM->Tran_Main);
    auto le = [&](const QString &sql) {
        q.setSql(sql);
        q.setParams(chave);
        return linhasDe(q);
    };
    d.ferias = le(QStringLiteral("select * from P_FERIAS where COD_EMP = :emp and MAT = :mat order by PFI desc, DFI desc"));
    for (const documentos::Ficha &f : d.ferias)
        d.faltasFerias << faltasEntre(codEmp, mat, f.data(QStringLiteral("PFI")), f.data(QStringLiteral("PFF")));
    d.salarios = le(QStringLiteral("select * from P_SBASE where COD_EMP = :emp and MAT = :mat order by DATA"));
    d.afastamentos = le(QStringLiteral("select * from P_AFASTAMENTO where COD_EMP = :emp and MAT = :mat order by AFI"));
    d.contribuicoes = le(LancamentosSql + QStringLiteral("and P_PTRD.GPROV in ('SA', 'SC') order by P_PROVENTOS.DATAP"));
    d.faltas = faltasEntre(codEmp, mat, empregado.data(QStringLiteral("ADMISSAO")), fimCompetencia);
    d.dependentes = le(QStringLiteral("select * from P_DEPENDENTE where COD_EMP = :emp and MAT = :mat order by DT_NASC, NOME"));
    return d;
}

void registraLivroRegistro()
{
    kx::ui::ModuleRegistry::registra(QStringLiteral("TPR_LivroR"), &kx::ui::abreFormulario<TPR_LivroR>);
}

TPR_LivroR::TPR_LivroR(QWidget *parent)
    : DocumentForm({"PR_LivroR", TituloLivro, TituloLivro, "BitBtn1", QString(), false}, parent)
{
    RadioGroup7 = nomeado(new kx::ui::RadioGroup(QStringLiteral(" Modo de Cálculo "),
                                                 {QStringLiteral("&Todos Empregados"), QStringLiteral("&Empregado Marcado")},
                                                 this),
                          "RadioGroup7");
    RadioGroup7->setItemIndex(1);
    campos()->addRow(RadioGroup7);
    CheckBox1 = nomeado(new QCheckBox(QStringLiteral("Mostra Faltas nas férias"), this), "CheckBox1");
    CheckBox1->setChecked(true);
    campos()->addRow(CheckBox1);

    botaoImprimir->setText(QStringLiteral("Imprimir Verso"));
    BitBtn4 = nomeado(new QPushButton(QStringLiteral("Imprimir Frente"), this), "BitBtn4");
    BitBtn3 = nomeado(new QPushButton(QStringLiteral("Termo de Abertura/Encerramento"), this), "BitBtn3");
    BitBtn5 = nomeado(new QPushButton(QStringLiteral("Ficha de Registro de Empregados"), this), "BitBtn5");
    auto *botoes = new QHBoxLayout;
    for (QPushButton *b : {BitBtn4, BitBtn3, BitBtn5}) {
        b->setMinimumHeight(39);
        b->setStyleSheet(QStringLiteral("color: blue; font-weight: bold;"));
        botoes->addWidget(b);
    }
    campos()->addRow(botoes);
    botaoImprimir->setMinimumHeight(39);
    BtSair->setObjectName(QStringLiteral("BitBtn2"));
    BtSair->setText(QStringLiteral("Fechar"));
    BtSair->setMinimumHeight(39);
    BtSair->setStyleSheet(QStringLiteral("font-weight: bold;"));
    connect(BitBtn4, &QPushButton::clicked, this, &TPR_LivroR::BitBtn4Click);
    connect(BitBtn5, &QPushButton::clicked, this, &TPR_LivroR::BitBtn5Click);
    connect(BitBtn3, &QPushButton::clicked, this, &TPR_LivroR::BitBtn3Click);
}

TPR_LivroR::~TPR_LivroR() = default;

void TPR_LivroR::FormShow()
{
    DocumentForm::FormShow();
    m_mes = documentos::mesDaCompetencia(::competenciaPessoal());
    // The employee current at the opening is marked once, for every document.
    Dataset *folha = DM->PS_Folha;
    if (PESSOAL && PESSOAL->DBGrid1->dataset() == folha && folha->isOpen() && folha->hasCurrentRow())
        PESSOAL->DBGrid1->setMarked(folha->recNo() - 1, true);
}

QList<documentos::Ficha> TPR_LivroR::empregadosDaRodada()
{
    if (RadioGroup7->itemIndex() == 0)
        return todosDaLista();
    if (PESSOAL && PESSOAL->DBGrid1->dataset() == DM->PS_Folha)
        return marcadosDaLista();
    return {documentos::Ficha::daLinha(DM->PS_Folha)};
}

std::unique_ptr<documentos::DocumentoTexto> TPR_LivroR::documento()
{
    auto doc = std::make_unique<documentos::VersoRegistro>();
    const int codEmp = DM->OS_Empresas->value(QStringLiteral("COD_EMP")).toInt();
    const QDate fim = m_mes.fim;
    doc->dados = [codEmp, fim](const documentos::Ficha &e) { return dadosDoLivro(codEmp, e, fim); };
    doc->causas = tabelasDoLivro().causas;
    return doc;
}

QList<documentos::Ficha> TPR_LivroR::selecaoA4(int ordem) const
{
    const int codEmp = DM->OS_Empresas->value(QStringLiteral("COD_EMP")).toInt();
    std::optional<QStringList> marcadas;
    if (RadioGroup7->itemIndex() == 1) {
        marcadas.emplace();
        for (const documentos::Ficha &f : const_cast<TPR_LivroR *>(this)->empregadosDaRodada())
            marcadas->append(f.texto(QStringLiteral("MAT")));
    }
    return empregadosDaLista(documentos::selecaoLivro(codEmp, marcadas, m_mes, ordem));
}

void TPR_LivroR::mostraA4(kx::report::ReportDocument doc)
{
    m_ultimoA4 = std::make_unique<kx::report::ReportDocument>(std::move(doc));
    m_ultimoA4->preview(TituloLivro);
}

void TPR_LivroR::BitBtn4Click()
{
    const int ordem = PESSOAL ? PESSOAL->RadioGroup9->itemIndex() : 0;
    const documentos::Ficha empresa = documentos::Ficha::daLinha(DM->OS_Empresas);
    const documentos::TabelasLivro t = tabelasDoLivro();
    const int codEmp = empresa.texto(QStringLiteral("COD_EMP")).toInt();
    kx::report::ReportDocument doc;
    for (const documentos::Ficha &e : selecaoA4(ordem))
        documentos::frenteRegistro(doc, e, empresa, dadosDoLivro(codEmp, e, m_mes.fim), t);
    mostraA4(std::move(doc));
}

void TPR_LivroR::BitBtn5Click()
{
    const documentos::Ficha empresa = documentos::Ficha::daLinha(DM->OS_Empresas);
    const documentos::TabelasLivro t = tabelasDoLivro();
    const int codEmp = empresa.texto(QStringLiteral("COD_EMP")).toInt();
    const QDateTime agora = kx::clock::now();
    kx::report::ReportDocument doc;
    for (const documentos::Ficha &e : selecaoA4(documentos::OrdemFicha))
        documentos::fichaRegistro(doc, e, empresa, dadosDoLivro(codEmp, e, m_mes.fim), t, CheckBox1->isChecked(), agora);
    mostraA4(std::move(doc));
}

void TPR_LivroR::BitBtn3Click()
{
    // The terms are of the competence month's year.
    kx::ui::ModuleRegistry::abre(QStringLiteral("TRF_Termo"), BitBtn3->text(), this, 2,
                                 {{QStringLiteral("ano"), m_mes.inicio.year()}});
}

} // namespace kx::payroll
