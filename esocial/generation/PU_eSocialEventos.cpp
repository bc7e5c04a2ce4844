#include "esocial/generation/PU_eSocialEventos.h"

#include "data/UDados.h"
#include "esocial/component/LoteEventoseSocial.h"
#include "esocial/generation/ListaChaves.h"
#include "platform/db/Dataset.h"
#include "platform/db/DatasetModel.h"
#include "platform/db/Query.h"
#include "platform/ui/DataGrid.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/ModuleRegistry.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QLabel>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTabWidget>
#include <QVBoxLayout>

namespace kx::esocial {

namespace {

struct PaginaDoDialogo
{
    int indice;
    const char *evento;
    const char *titulo; // the caption the run gives it; table events by operation below
};

constexpr PaginaDoDialogo kPaginas[] = {
    {0, "S-1010", nullptr},
    {1, "S-2190", "Selecionar Empregados para Inclusão"},
    {2, "S-2200", "Selecionar Empregados para Inclusão S-2200"},
    {3, "S-3000", "Selecionar Eventos para Exclusão S-3000"},
    {4, "S-1020", nullptr},
    {5, "S-2300", "Selecionar Empregados S-2300"},
    {6, "S-2299", "Selecionar Empregados S-2299"},
    {8, "S-1200", "Selecionar Empregados S-1200"},
    {9, "S-1210", "Selecionar Empregados S-1210"},
    {10, "S-1005", nullptr},
    {11, "S-2206", "Selecionar Empregados para Alteração S-2206"},
    {12, "S-2205", "Selecionar Empregados para Alteração S-2205"},
    {13, "S-2230", "Selecionar Empregados S-2230"},
    {15, "S-2306", "Selecionar Empregados S-2306"},
    {16, "S-2399", "Selecionar Empregados S-2399"},
    {17, "S-2240", "Selecionar Empregados S-2240"},
    {18, "S-2210", "Selecionar Empregados para Alteração S-2210"},
    {19, "S-2220", "Selecionar Empregados S-2220"},
};

using Colunas = QList<QPair<QString, QString>>;

Colunas colunasDoEmpregado(const QString &evento)
{
    const QPair<QString, QString> mat{QStringLiteral("MAT"), QStringLiteral("Matrícula")},
        nome{QStringLiteral("EMPREGADO"), QStringLiteral("  Empregado")},
        admissao{QStringLiteral("ADMISSAO"), QStringLiteral("Admissão")},
        nascimento{QStringLiteral("DAT_NAS"), QStringLiteral("Nascimento")}, cpf{QStringLiteral("CPF"), QStringLiteral("CPF")},
        pis{QStringLiteral("PIS"), QStringLiteral("PIS")}, ctps{QStringLiteral("NCTPS"), QStringLiteral("Nº CTPS")};
    Colunas c;
    if (evento == QLatin1String("S-2220"))
        c << qMakePair(QStringLiteral("DTASO"), QStringLiteral("Data do ASO"));
    if (evento == QLatin1String("S-2240"))
        c << qMakePair(QStringLiteral("DTINICONDICAO"), QStringLiteral("Data Início Condição"))
          << qMakePair(QStringLiteral("DTFIMCONDICAO"), QStringLiteral("Data Fim Condição"));
    c << mat << nome << admissao << nascimento << cpf;
    if (evento == QLatin1String("S-2200"))
        c << qMakePair(QStringLiteral("RECIBO_ESOCIAL"), QStringLiteral(" Recibo preliminar eSocial S-2190"));
    else
        c << pis << ctps;
    if (QStringList{"S-2190", "S-1200", "S-1210", "S-2206"}.contains(evento))
        c << qMakePair(QStringLiteral("DEMISSAO"), QStringLiteral("Demissão"));
    if (evento == QLatin1String("S-2300") || evento == QLatin1String("S-2306"))
        c << qMakePair(QStringLiteral("CAT"), QStringLiteral("Categoria"));
    if (QStringList{"S-2299", "S-2399", "S-2240"}.contains(evento))
        c << qMakePair(QStringLiteral("CAT"), QStringLiteral("Cat"));
    if (evento == QLatin1String("S-2299") || evento == QLatin1String("S-2399"))
        c << qMakePair(QStringLiteral("DTAVISO"), QStringLiteral("Data Aviso"))
          << qMakePair(QStringLiteral("AVISO"), QStringLiteral("Tp Aviso"))
          << qMakePair(QStringLiteral("DEMISSAO"), QStringLiteral("Dt Demissão"));
    if (evento == QLatin1String("S-2205"))
        c << qMakePair(QStringLiteral("DATA"), QStringLiteral("Data Alteração"));
    if (evento == QLatin1String("S-2206"))
        c << qMakePair(QStringLiteral("DATA"), QStringLiteral("Data Alteração"));
    if (evento == QLatin1String("S-2210"))
        c << qMakePair(QStringLiteral("DTACID"), QStringLiteral("DT Acidente"));
    if (evento == QLatin1String("S-2240"))
        c << qMakePair(QStringLiteral("CODAGNOC"), QStringLiteral("Agnocivo"));
    return c;
}

// Rows drawn red: the predicate is the page's own.
class DestaqueDelegate : public QStyledItemDelegate
{
public:
    DestaqueDelegate(std::function<bool(const QModelIndex &)> regra, QObject *pai)
        : QStyledItemDelegate(pai), m_regra(std::move(regra))
    {
    }
    void initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const override
    {
        QStyledItemDelegate::initStyleOption(option, index);
        if (m_regra(index)) {
            option->palette.setColor(QPalette::Text, Qt::red);
            option->palette.setColor(QPalette::HighlightedText, Qt::red);
        }
    }

private:
    std::function<bool(const QModelIndex &)> m_regra;
};

QString valorDaLinha(kx::ui::DataGrid *grade, int linha, const QString &campo)
{
    DatasetModel *m = grade->datasetModel();
    const int coluna = m->columnOfField(campo);
    return coluna < 0 ? QString() : m->index(linha, coluna).data().toString();
}

QString nota2210()
{
    return QStringLiteral("O evento S-2210 - Comunicação de Acidente de Trabalho. A comunicação do acidente de trabalho "
                          "deve ser registrada até o primeiro dia útil seguinte ao da ocorrência e, em caso de morte, de "
                          "imediato.");
}

QString nota2230()
{
    return QStringLiteral("O evento S-2230 - Afastamento Temporário deve ser enviado até o dia 7 do mes subsequente do "
                          "início do afastamento (Serão mostrados os Empregados com iniício de afastamento no mês "
                          "anterior)");
}

} // namespace

int TPF_eSocialEventos::paginaDoEvento(const QString &evento)
{
    for (const PaginaDoDialogo &p : kPaginas)
        if (evento == QLatin1String(p.evento))
            return p.indice;
    return -1;
}

QString TPF_eSocialEventos::tituloDoEvento(const QString &evento, int operacao)
{
    static const char *const kOperacoes[] = {"Inclusão", "Alteração", "Exclusão"};
    const QString op = QString::fromUtf8(kOperacoes[qBound(0, operacao, 2)]);
    if (evento == QLatin1String("S-1010"))
        return QStringLiteral("Selecionar Proventos/Rubricas para ") + op;
    if (evento == QLatin1String("S-1020"))
        return QStringLiteral("Selecionar Tomador/Lotação para ") + op;
    if (evento == QLatin1String("S-1005"))
        return QStringLiteral("Selecionar o Estabelecimento/Obra para ") + op;
    for (const PaginaDoDialogo &p : kPaginas)
        if (evento == QLatin1String(p.evento) && p.titulo)
            return QString::fromUtf8(p.titulo);
    return QStringLiteral("Eventos");
}

TPF_eSocialEventos::TPF_eSocialEventos(TEstadoeSocial &estado, const ContextoSelecao &contexto, QWidget *parent)
    : kx::ui::Form(parent), m_estado(estado), m_contexto(contexto)
{
    setObjectName(QStringLiteral("PF_eSocialEventos"));
    setWindowTitle(QStringLiteral("Eventos"));
    auto *raiz = new QVBoxLayout(this);
    PageEventos = new QTabWidget(this);
    PageEventos->setObjectName(QStringLiteral("PageEventos"));
    PageEventos->setTabPosition(QTabWidget::South);
    raiz->addWidget(PageEventos);
    int proxima = 0;
    for (const PaginaDoDialogo &p : kPaginas) {
        // The indexes the eSocial form sets are kept: unused ones stay empty and hidden.
        for (; proxima < p.indice; ++proxima) {
            PageEventos->addTab(new QWidget, QString());
            PageEventos->setTabVisible(proxima, false);
        }
        montaPagina(p.indice, QString::fromLatin1(p.evento), QString::fromLatin1(p.evento));
        ++proxima;
    }
    resize(900, 632);
}

TPF_eSocialEventos::~TPF_eSocialEventos() = default;

kx::ui::DataGrid *TPF_eSocialEventos::grade(QWidget *pai, const QString &nome, const Colunas &colunas)
{
    auto *consulta = new Dataset(DM->DB_Main, DM->Tran_Main, nome, this);
    auto *g = new kx::ui::DataGrid(pai);
    g->setObjectName(nome == QLatin1String("QEmpregados") ? QStringLiteral("Grid") + m_evento : QStringLiteral("Grid") + nome);
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    g->setDataset(consulta);
    g->setColumns(colunas);
    g->setMultiSelect(true);
    m_consultas.insert(g, consulta);
    return g;
}

void TPF_eSocialEventos::montaPagina(int indice, const QString &aba, const QString &evento)
{
    auto *pagina = new QWidget;
    auto *l = new QVBoxLayout(pagina);
    m_evento = evento;
    auto *botoes = new QHBoxLayout;
    auto botao = [&](const QString &texto, const QString &nome) {
        auto *b = new QPushButton(texto, pagina);
        b->setObjectName(nome);
        botoes->addWidget(b);
        return b;
    };
    kx::ui::DataGrid *principal = nullptr;
    if (evento == QLatin1String("S-1010")) {
        const Colunas c{{QStringLiteral("CODCH"), QStringLiteral("Código")},
                        {QStringLiteral("DESCRICAO"), QStringLiteral("  Descrição")},
                        {QStringLiteral("RUBRICA_ESOCIAL"), QStringLiteral("Código eSocial")}};
        DBGridRendimentos = principal = grade(pagina, QStringLiteral("QRendimentos"), c);
        DBGridDescontos = grade(pagina, QStringLiteral("QDescontos"), c);
        auto *lado = new QHBoxLayout;
        lado->addWidget(DBGridRendimentos);
        lado->addWidget(DBGridDescontos);
        l->addLayout(lado);
        l->addWidget(new QLabel(QStringLiteral("*Não é possível selecionar provento sem o Código eSocial preenchido"), pagina));
        btnProventos = botao(QStringLiteral("Tabela de Proventos"), QStringLiteral("btnProventos"));
        connect(btnProventos, &QPushButton::clicked, this, &TPF_eSocialEventos::btnProventosClick);
        for (kx::ui::DataGrid *g : {DBGridRendimentos, DBGridDescontos}) {
            g->setItemDelegate(new DestaqueDelegate(
                [this, g](const QModelIndex &i) { return destacada(g, i.row()); }, g));
            connect(g->selectionModel(), &QItemSelectionModel::selectionChanged, this,
                    [this, g] { marcado(g, QStringLiteral("S-1010")); });
        }
    } else if (evento == QLatin1String("S-1005")) {
        DBGridLotacao = principal = grade(pagina, QStringLiteral("QLotacao"),
                                          {{QStringLiteral("CODLOTACAO"), QStringLiteral("COD.ESTAB.")},
                                           {QStringLiteral("NRINSC"), QStringLiteral("NRINSC")}});
        l->addWidget(principal);
    } else if (evento == QLatin1String("S-1020")) {
        DBGridTomador = principal = grade(pagina, QStringLiteral("QTomador"),
                                          {{QStringLiteral("COD_TOMADOR"), QStringLiteral("Código Tomador")},
                                           {QStringLiteral("RAZAO_SOCIAL"), QStringLiteral("  Razão Social")},
                                           {QStringLiteral("CEI_CNPJ"), QStringLiteral("CEI - CNPJ")},
                                           {QStringLiteral("COD_REC_FGTS"), QStringLiteral("Código FGTS")},
                                           {QStringLiteral("ATIVO"), QStringLiteral("ATIVO")}});
        l->addWidget(principal);
        cb1020Empresa = new QCheckBox(QStringLiteral("Adicionar evento com dados da empresa"), pagina);
        cb1020Empresa->setObjectName(QStringLiteral("cb1020Empresa"));
        LabelRegistros = new QLabel(kMaximoDeRegistros, pagina);
        LabelRegistros->setObjectName(QStringLiteral("LabelRegistros"));
        LabelRegistros->hide();
        l->addWidget(cb1020Empresa);
        l->addWidget(LabelRegistros);
        connect(principal->selectionModel(), &QItemSelectionModel::selectionChanged, this,
                [this](const QItemSelection &novos) { limitaTomadores(novos); });
    } else if (evento == QLatin1String("S-3000")) {
        auto *linha = new QHBoxLayout;
        linha->addWidget(new QLabel(QStringLiteral("Evento"), pagina));
        ComboBox1 = new QComboBox(pagina);
        ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
        ComboBox1->addItems(eventosExcluiveis());
        ComboBox1->setCurrentIndex(-1);
        linha->addWidget(ComboBox1, 1);
        l->addLayout(linha);
        GridExclusao = principal = grade(pagina, QStringLiteral("QEnvios"),
                                         {{QStringLiteral("DATA_EVENTO"), QStringLiteral("Data Envio")},
                                          {QStringLiteral("NUM_RECIBO"), QStringLiteral("  Recibo")},
                                          {QStringLiteral("DADOS"), QStringLiteral("  Dados Enviados")}});
        GridExclusao->hide();
        l->addWidget(principal);
        connect(ComboBox1, &QComboBox::activated, this, [this] { ComboBox1Change(); });
    } else if (evento == QLatin1String("S-2230")) {
        Colunas ferias = colunasDoEmpregado(evento);
        ferias[1].second = QStringLiteral("  Empregado (FÉRIAS)");
        ferias << qMakePair(QStringLiteral("DFI"), QStringLiteral("DtInFérias"))
               << qMakePair(QStringLiteral("DEMISSAO"), QStringLiteral("Dt Demissão"));
        Colunas afast = colunasDoEmpregado(evento);
        afast[1].second = QStringLiteral("  Empregado (AFASTAMENTO)");
        afast << qMakePair(QStringLiteral("AFI"), QStringLiteral("DataIniAfast"))
              << qMakePair(QStringLiteral("AFF"), QStringLiteral("DataFimAfast"))
              << qMakePair(QStringLiteral("CODMOTAFAST"), QStringLiteral("Cod.Mot.Af"))
              << qMakePair(QStringLiteral("DESCMOTIVO"), QStringLiteral("Descriçao Afastamento"));
        DBGrid2230_F = principal = grade(pagina, QStringLiteral("QFerias"), ferias);
        DBGrid2230_A = grade(pagina, QStringLiteral("QAfastamentos"), afast);
        l->addWidget(DBGrid2230_F);
        l->addWidget(DBGrid2230_A);
        l->addWidget(new QLabel(nota2230(), pagina));
    } else {
        principal = grade(pagina, QStringLiteral("QEmpregados"), colunasDoEmpregado(evento));
        l->addWidget(principal);
        if (evento == QLatin1String("S-2210"))
            l->addWidget(new QLabel(nota2210(), pagina));
        if (evento == QLatin1String("S-1200") || evento == QLatin1String("S-1210")) {
            auto *periodo = new QLabel(pagina);
            periodo->setObjectName(QStringLiteral("LabelPeriodo") + evento.mid(2));
            (evento == QLatin1String("S-1200") ? LabelPeriodo1200 : LabelPeriodo1210) = periodo;
            l->addWidget(periodo);
            if (evento == QLatin1String("S-1200"))
                l->addWidget(new QLabel(QStringLiteral("* Já foi enviado para o E-Social"), pagina));
            kx::ui::DataGrid *g = principal;
            g->setItemDelegate(new DestaqueDelegate([this, g](const QModelIndex &i) { return destacada(g, i.row()); }, g));
        }
    }
    m_grades.insert(evento, principal);
    l->addLayout(botoes);
    if (evento == QLatin1String("S-2230")) {
        QPushButton *f = botao(QStringLiteral("Confirmar Férias"), QStringLiteral("btnConfirmarS2230_F"));
        QPushButton *a = botao(QStringLiteral("Confirmar Afastamento"), QStringLiteral("btnConfirmarS2230_A"));
        connect(f, &QPushButton::clicked, this, [this] { confirmaFerias(false); });
        connect(a, &QPushButton::clicked, this, [this] { confirmaFerias(true); });
        m_confirmar.insert(evento, f);
    } else {
        QPushButton *c = botao(QStringLiteral("Confirmar"),
                               QStringLiteral("btnConfirmar") + (evento == QLatin1String("S-2240") ? QStringLiteral("S2260")
                                                                                                  : evento.left(1) + evento.mid(2)));
        connect(c, &QPushButton::clicked, this, [this, evento] { confirma(evento); });
        m_confirmar.insert(evento, c);
    }
    QPushButton *cancelar = botao(QStringLiteral("Cancelar"), QStringLiteral("btnCancelar") + evento.left(1) + evento.mid(2));
    connect(cancelar, &QPushButton::clicked, this, &QDialog::reject);
    PageEventos->addTab(pagina, aba);
    Q_UNUSED(indice);
}

bool TPF_eSocialEventos::destacada(kx::ui::DataGrid *grade, int linha) const
{
    if (grade == DBGridRendimentos || grade == DBGridDescontos)
        return valorDaLinha(grade, linha, QStringLiteral("RUBRICA_ESOCIAL")).trimmed().isEmpty();
    if (grade == m_grades.value(QStringLiteral("S-1200")) || grade == m_grades.value(QStringLiteral("S-1210")))
        return m_enviados.contains(valorDaLinha(grade, linha, QStringLiteral("MAT")).trimmed());
    return false;
}

void TPF_eSocialEventos::marcado(kx::ui::DataGrid *grade, const QString &)
{
    // An item without its eSocial code cannot go.
    const QSignalBlocker bloqueio(grade->selectionModel());
    for (int linha : grade->markedRows())
        if (destacada(grade, linha))
            grade->setMarked(linha, false);
    grade->viewport()->update();
}

void TPF_eSocialEventos::limitaTomadores(const QItemSelection &novos)
{
    // At most a lot's worth: a tick past it is undone at once.
    kx::ui::DataGrid *g = DBGridTomador;
    const QSignalBlocker bloqueio(g->selectionModel());
    QList<int> linhas;
    for (const QModelIndex &i : novos.indexes())
        if (!linhas.contains(i.row()))
            linhas << i.row();
    for (int linha : linhas)
        if (g->markedRows().size() > TLoteEventos::kMaximoDeEventos)
            g->setMarked(linha, false);
    LabelRegistros->setVisible(g->markedRows().size() >= TLoteEventos::kMaximoDeEventos);
    g->viewport()->update();
}

void TPF_eSocialEventos::preparaPara(const QString &evento, int operacao)
{
    m_evento = evento;
    m_operacao = operacao;
    PageEventos->setCurrentIndex(paginaDoEvento(evento));
    setWindowTitle(tituloDoEvento(evento, operacao));
    if (evento == QLatin1String("S-1200"))
        LabelPeriodo1200->setText(QStringLiteral("Período de Apuração: ") + m_contexto.cp);
    if (evento == QLatin1String("S-1210"))
        LabelPeriodo1210->setText(QStringLiteral("Período de Apuração: ") + m_contexto.cp);
    if (evento == QLatin1String("S-1010"))
        abreRubricas(operacao == 0);
    else
        abreLista(evento);
}

void TPF_eSocialEventos::abreRubricas(bool inclusao)
{
    const QStringList enviadas = rubricasEnviadas(*DM, m_contexto);
    kx::data::reabre(m_consultas.value(DBGridRendimentos), consultaRubricas(m_contexto, true, inclusao, enviadas));
    kx::data::reabre(m_consultas.value(DBGridDescontos), consultaRubricas(m_contexto, false, inclusao, enviadas));
    if (!inclusao || !enviadas.isEmpty())
        return;
    // Nothing sent yet: what the company used in the last year comes ticked.
    QStringList usados;
    Query q(DM->DB_Main, DM->Tran_Main);
    const kx::data::ConsultaSql c = consultaItensUsados(m_contexto);
    q.setSql(c.sql);
    q.setParams(c.params);
    for (q.open(); !q.eof(); q.next())
        usados << q.asString(QStringLiteral("CODCH")).trimmed();
    for (kx::ui::DataGrid *g : {DBGridRendimentos, DBGridDescontos}) {
        const QSignalBlocker bloqueio(g->selectionModel());
        for (int linha = 0; linha < g->datasetModel()->rowCount(); ++linha)
            if (usados.contains(valorDaLinha(g, linha, QStringLiteral("CODCH")).trimmed()) && !destacada(g, linha))
                g->setMarked(linha, true);
        m_consultas.value(g)->first();
    }
}

void TPF_eSocialEventos::abreLista(const QString &evento)
{
    kx::ui::DataGrid *g = m_grades.value(evento);
    Dataset *q = m_consultas.value(g);
    if (evento == QLatin1String("S-1005"))
        kx::data::reabre(q, consultaLotacoes(m_contexto));
    else if (evento == QLatin1String("S-1020"))
        kx::data::reabre(q, consultaTomadores(m_contexto));
    else if (evento == QLatin1String("S-2190"))
        kx::data::reabre(q, consultaEmpregados2190(m_contexto, m_operacao == 0));
    else if (evento == QLatin1String("S-3000"))
        return; // driven by the event chosen
    else
        kx::data::reabre(q, consultaEmpregados(evento, m_contexto));
    if (evento == QLatin1String("S-2230")) {
        // Either list may give the keys: both flags start clear.
        m_estado.ChavesFerias.clear();
        m_estado.ChavesAfastamentos.clear();
        kx::data::reabre(m_consultas.value(DBGrid2230_A), consultaAfastamentos(m_contexto));
    }
    if (evento == QLatin1String("S-1200") || evento == QLatin1String("S-1210")) {
        m_enviados.clear();
        Query r(DM->DB_Main, DM->Tran_Main);
        const kx::data::ConsultaSql c = consultaRecibosDoPeriodo(evento, m_contexto);
        r.setSql(c.sql);
        r.setParams(c.params);
        for (r.open(); !r.eof(); r.next())
            m_enviados << r.asString(QStringLiteral("MAT")).trimmed();
    }
    if (evento == QLatin1String("S-2190") && m_operacao == 0 && semLotes(*DM, m_contexto.empresa, evento)) {
        // Never sent: the personnel form's employees come ticked.
        QStringList daLista;
        Dataset *folha = DM->PS_Folha;
        if (folha->isOpen()) {
            Query p(DM->DB_Main, DM->Tran_Main);
            p.setSql(folha->selectSql());
            for (const QString &nome : folha->paramNames())
                p.setParam(nome, folha->param(nome));
            for (p.open(); !p.eof(); p.next())
                daLista << p.asString(QStringLiteral("MAT")).trimmed();
        }
        const QSignalBlocker bloqueio(g->selectionModel());
        for (int linha = 0; linha < g->datasetModel()->rowCount(); ++linha)
            if (daLista.contains(valorDaLinha(g, linha, QStringLiteral("MAT")).trimmed()))
                g->setMarked(linha, true);
    }
}

void TPF_eSocialEventos::ComboBox1Change()
{
    const QString evento = ComboBox1->currentText().left(6);
    kx::data::reabre(m_consultas.value(GridExclusao), consultaRecibosParaExclusao(evento, m_contexto));
    m_consultas.value(GridExclusao)->last();
    GridExclusao->show();
}

void TPF_eSocialEventos::btnProventosClick()
{
    kx::ui::ModuleRegistry::abre(QStringLiteral("TTF_Ptrd"), QStringLiteral("Tabela de Proventos"), this);
    abreRubricas(m_operacao == 0);
}

void TPF_eSocialEventos::confirma(const QString &evento)
{
    if (evento == QLatin1String("S-3000")) {
        confirmaExclusao();
        return;
    }
    QString entradas;
    const auto junta = [&](kx::ui::DataGrid *g, const QString &campo) {
        for (int linha : g->markedRows()) {
            if (g == DBGridRendimentos || g == DBGridDescontos) {
                if (destacada(g, linha))
                    continue;
            }
            entradas += entradaDaChave(evento, valorDaLinha(g, linha, campo));
        }
    };
    if (evento == QLatin1String("S-1010")) {
        junta(DBGridRendimentos, QStringLiteral("CODCH"));
        junta(DBGridDescontos, QStringLiteral("CODCH"));
    } else if (evento == QLatin1String("S-1005")) {
        junta(DBGridLotacao, QStringLiteral("CODLOTACAO"));
    } else if (evento == QLatin1String("S-1020")) {
        junta(DBGridTomador, QStringLiteral("COD_TOMADOR"));
        if (cb1020Empresa->isChecked())
            entradas.clear();
    } else {
        junta(m_grades.value(evento), QStringLiteral("MAT"));
    }
    if (evento == QLatin1String("S-1020") && cb1020Empresa->isChecked())
        m_estado.ChavesSelecionadas = kChaves1020Empresa;
    else
        m_estado.ChavesSelecionadas += entradas;
    setTag(1);
    accept();
}

void TPF_eSocialEventos::confirmaFerias(bool afastamento)
{
    kx::ui::DataGrid *g = afastamento ? DBGrid2230_A : DBGrid2230_F;
    QString &marca = afastamento ? m_estado.ChavesAfastamentos : m_estado.ChavesFerias;
    marca.clear();
    QString entradas;
    for (int linha : g->markedRows())
        entradas += entradaDaChave(QStringLiteral("S-2230"), valorDaLinha(g, linha, QStringLiteral("MAT")));
    m_estado.ChavesSelecionadas += entradas;
    if (!entradas.isEmpty())
        marca = QStringLiteral("S");
    setTag(afastamento ? 2 : 1);
    accept();
}

void TPF_eSocialEventos::confirmaExclusao()
{
    Dataset *envios = m_consultas.value(GridExclusao);
    const int atual = envios->isOpen() ? envios->recNo() - 1 : -1;
    if (atual < 0 || !GridExclusao->isMarked(atual)) {
        kx::ui::dialogs().message(kx::ui::MessageKind::Error,
                                  QStringLiteral("Não foi selecionado nenhum evento para exclusão! Selecione e confirme "
                                                 "novamente."));
        return;
    }
    QList<ReciboParaExclusao> recibos;
    GridExclusao->forEachMarked([&recibos](Dataset &d) {
        recibos.append({d.field(QStringLiteral("NUM_RECIBO"))->asString(), d.field(QStringLiteral("MAT"))->asString(),
                        d.field(QStringLiteral("IDENTIFICADOR"))->asString()});
    });
    const EntradasS3000 r = entradasDeExclusao(*DM, m_contexto.empresa, ComboBox1->currentText().left(6), recibos);
    if (!r.erro.isEmpty()) {
        kx::ui::dialogs().message(kx::ui::MessageKind::Error, r.erro);
        return;
    }
    m_estado.ChavesSelecionadas += r.entradas;
    setTag(1);
    accept();
}

void TPF_eSocialEventos::done(int resultado)
{
    m_estado.ChavesSelecionadas = chavesAoFechar(Tag(), m_estado.ChavesSelecionadas);
    kx::ui::Form::done(resultado);
}

} // namespace kx::esocial
