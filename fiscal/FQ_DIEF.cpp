#include "fiscal/FQ_DIEF.h"

#include "common/KordexIni.h"
#include "common/RegistroFixo.h"
#include "common/Win1252.h"
#include "data/ConsultaSql.h"
#include "data/UDados.h"
#include "fiscal/FU_FISCAL.h"
#include "fiscal/FiscalPeriodo.h"
#include "platform/db/Dataset.h"
#include "platform/db/DbError.h"
#include "platform/db/Field.h"
#include "platform/print/Printer.h"
#include "platform/print/TextPrintJob.h"
#include "platform/sys/Process.h"
#include "platform/sys/ProgramFolder.h"
#include "platform/ui/CurrencyEdit.h"
#include "platform/ui/DataChoice.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/DataGrid.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/MaskedEdit.h"
#include "platform/ui/ModuleRegistry.h"
#include "platform/ui/Nomeado.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

TFR_DIEF *FR_DIEF = nullptr;

using kx::ui::dialogs;
using kx::ui::MessageKind;
using kx::ui::nomeado;

namespace {

const QString FormatoValor = QStringLiteral(",0.00;(,0.00)");
const QString ZeroEstimativa = QStringLiteral("   0,00");

// Where the declaration's copy was last saved in this session.
QString pastaDaCopia = QDir::homePath();

// Columns of the record shown without a number format.
bool semFormato(const QString &coluna)
{
    return coluna == QLatin1String("EST") || coluna == QLatin1String("EEXT") || coluna == QLatin1String("SEXT") ||
           coluna == QLatin1String("FATOR");
}

// A value field of a manual line: leaving it runs the totals.
class SaidaDeValor : public QObject
{
public:
    SaidaDeValor(TFR_DIEF *form) : QObject(form), m_form(form) {}
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::FocusOut &&
            static_cast<QFocusEvent *>(event)->reason() != Qt::ActiveWindowFocusReason)
            m_form->Calcula();
        return QObject::eventFilter(watched, event);
    }

private:
    TFR_DIEF *m_form;
};

} // namespace

TFR_DIEF::TFR_DIEF(QWidget *parent) : kx::ui::Form(parent)
{
    setObjectName(QStringLiteral("FR_DIEF"));
    setWindowTitle(QStringLiteral("Geração da DIEF Normal/Estimativa"));
    FR_DIEF = this;
    montaTela();
}

TFR_DIEF::~TFR_DIEF()
{
    if (FR_DIEF == this)
        FR_DIEF = nullptr;
}

kx::ui::DataEdit *TFR_DIEF::campo(const QString &coluna) const
{
    return m_campos.value(coluna);
}

void TFR_DIEF::montaTela()
{
    // The panels scroll on a small screen; "Fechar" stays in view below them.
    auto *coluna = new QVBoxLayout(this);
    auto *corpo = new QWidget(this);
    coluna->addWidget(corpo, 1);
    auto *raiz = new QHBoxLayout(corpo);
    raiz->setContentsMargins(0, 0, 0, 0);
    auto *esquerda = new QVBoxLayout;
    auto *direita = new QVBoxLayout;
    raiz->addLayout(esquerda, 3);
    raiz->addLayout(direita, 2);

    auto *saida = new SaidaDeValor(this);
    auto liga = [this](QWidget *pai, const QString &coluna, bool leitura) {
        auto *e = new kx::ui::DataEdit(pai);
        e->setObjectName(QStringLiteral("DBEdit_") + coluna);
        e->bind(DM->FS_Rap, coluna);
        e->setReadOnly(leitura);
        m_campos.insert(coluna, e);
        return e;
    };
    // A line of the register with its value.
    auto linha = [&](QGridLayout *g, QWidget *pai, const QString &texto, const QString &coluna, bool leitura) {
        const int r = g->rowCount();
        g->addWidget(new QLabel(texto, pai), r, 0);
        kx::ui::DataEdit *e = liga(pai, coluna, leitura);
        e->setAlignment(Qt::AlignRight);
        g->addWidget(e, r, 1);
        return e;
    };
    // Three description and value slots of a manual line.
    auto tresLinhas = [&](QVBoxLayout *v, QWidget *pai, const char *nome, const QString &titulo, const QString &descricao,
                     const QString &valor) {
        auto *box = nomeado(new QGroupBox(titulo, pai), nome);
        auto *g = new QGridLayout(box);
        for (int i = 1; i <= 3; ++i) {
            g->addWidget(liga(box, descricao + QString::number(i), false), i - 1, 0);
            kx::ui::DataEdit *e = liga(box, valor + QString::number(i), false);
            e->setAlignment(Qt::AlignRight);
            e->installEventFilter(saida);
            g->addWidget(e, i - 1, 1);
        }
        g->setColumnStretch(0, 3);
        g->setColumnStretch(1, 1);
        v->addWidget(box);
    };
    // The four book figures under a caption.
    auto livro = [&](QVBoxLayout *v, QWidget *pai, const QString &titulo, const QStringList &colunas) {
        auto *h = new QHBoxLayout;
        h->addWidget(new QLabel(titulo, pai));
        const QStringList rotulos = {QStringLiteral("VC"), QStringLiteral("BC"), QStringLiteral("IS"), QStringLiteral("OU")};
        for (int i = 0; i < colunas.size(); ++i) {
            h->addWidget(new QLabel(rotulos.value(i), pai));
            kx::ui::DataEdit *e = liga(pai, colunas[i], true);
            e->setAlignment(Qt::AlignRight);
            h->addWidget(e);
        }
        v->addLayout(h);
    };

    GroupBox5 = nomeado(new QGroupBox(QStringLiteral("DIEF Normal"), this), "GroupBox5");
    auto *normal = new QVBoxLayout(GroupBox5);

    auto *debito = new QGroupBox(QStringLiteral("DÉBITO"), GroupBox5);
    auto *vd = new QVBoxLayout(debito);
    auto *gd = new QGridLayout;
    vd->addLayout(gd);
    linha(gd, debito, QStringLiteral("001-POR SAIDAS COM DEBITO DE IMPOSTO..........:"), QStringLiteral("DEB"), true);
    tresLinhas(vd, debito, "GroupBox6", QStringLiteral("002-Outros Débitos (DISCRIMINAR ABAIXO):"),
          QStringLiteral("DEBITO_DOD"), QStringLiteral("DEBITO_VOD"));
    tresLinhas(vd, debito, "GroupBox7", QStringLiteral("003-Estorno de Créditos (DISCRIMINAR ABAIXO):"),
          QStringLiteral("DEBITO_DEC"), QStringLiteral("DEBITO_VEC"));
    auto *gd2 = new QGridLayout;
    vd->addLayout(gd2);
    linha(gd2, debito, QStringLiteral("004-SUBTOTAL.............................................:"),
          QStringLiteral("TOTALD"), true);
    livro(vd, debito, QStringLiteral("    SAIDAS"),
          {QStringLiteral("SVC"), QStringLiteral("SBC"), QStringLiteral("SI"), QStringLiteral("SO")});
    normal->addWidget(debito);

    auto *credito = new QGroupBox(QStringLiteral("CRÉDITO"), GroupBox5);
    auto *vc = new QVBoxLayout(credito);
    auto *gc = new QGridLayout;
    vc->addLayout(gc);
    linha(gc, credito, QStringLiteral("005-Por entradas/aquisições com crédito de imposto.:"), QStringLiteral("CRED"), true);
    tresLinhas(vc, credito, "GroupBox8", QStringLiteral("006-Outros Créditos (DISCRIMINAR ABAIXO):"),
          QStringLiteral("CREDITO_DOC"), QStringLiteral("CREDITO_VOC"));
    tresLinhas(vc, credito, "GroupBox9", QStringLiteral("007-Estorno de Débitos (DISCRIMINAR ABAIXO):"),
          QStringLiteral("CREDITO_DED"), QStringLiteral("CREDITO_VED"));
    auto *gc2 = new QGridLayout;
    vc->addLayout(gc2);
    linha(gc2, credito, QStringLiteral("008-SUBTOTAL.............................................:"),
          QStringLiteral("TOTALCA"), true);
    linha(gc2, credito, QStringLiteral("009-SALDO CREDOR DO PERIODO ANTERIOR.......:"), QStringLiteral("SCPA"), false)
        ->installEventFilter(saida);
    linha(gc2, credito, QStringLiteral("010-TOTAL.................................................:"),
          QStringLiteral("TOTALC"), true);
    livro(vc, credito, QStringLiteral("   ENTRADAS"),
          {QStringLiteral("EVC"), QStringLiteral("EBC"), QStringLiteral("EI"), QStringLiteral("EO")});
    normal->addWidget(credito);

    auto *apuracao = new QGroupBox(QStringLiteral("APURAÇÃO DO IMPOSTO"), GroupBox5);
    auto *va = new QVBoxLayout(apuracao);
    auto *ga = new QGridLayout;
    va->addLayout(ga);
    linha(ga, apuracao, QStringLiteral("011-SALDO DEVEDOR(Debito-Credito).................:"), QStringLiteral("SDEV"), true);
    tresLinhas(va, apuracao, "GroupBox10", QStringLiteral("012-Deduções (DISCRIMINAR ABAIXO):"),
          QStringLiteral("SALDO_DDED"), QStringLiteral("SALDO_VDED"));
    auto *ga2 = new QGridLayout;
    va->addLayout(ga2);
    linha(ga2, apuracao, QStringLiteral("013-IMPOSTO A RECOLHER..............................:"), QStringLiteral("IREC"), true);
    linha(ga2, apuracao, QStringLiteral("014-SALDO CREDOR(Credito-Debito)...................:"), QStringLiteral("SCRED"), true);
    ga2->addWidget(new QLabel(QStringLiteral("A transportar p/ o período seguinte"), apuracao), ga2->rowCount(), 1);
    livro(va, apuracao, QStringLiteral(" COMPRAS"), {QStringLiteral("COME"), QStringLiteral("COMV"), QStringLiteral("COMP")});
    normal->addWidget(apuracao);
    esquerda->addWidget(GroupBox5);

    // The estimate.
    GroupBox4 = nomeado(new QGroupBox(QStringLiteral("DIEF Estimativa"), this), "GroupBox4");
    auto *ge = new QGridLayout(GroupBox4);
    auto estimado = [&](QLineEdit *&e, const char *nome, const QString &rotulo, QLineEdit **descricao = nullptr,
                        const char *nomeDescricao = nullptr) {
        const int r = ge->rowCount();
        if (descricao) {
            *descricao = nomeado(new QLineEdit(GroupBox4), nomeDescricao);
            ge->addWidget(*descricao, r, 0);
        } else {
            ge->addWidget(new QLabel(rotulo, GroupBox4), r, 0);
        }
        e = nomeado(new QLineEdit(ZeroEstimativa, GroupBox4), nome);
        e->setAlignment(Qt::AlignRight);
        ge->addWidget(e, r, 1);
    };
    estimado(edtFamv, "edtFamv", QStringLiteral("Faturamento Mensal em VRTE :"));
    estimado(edtFatmr, "edtFatmr", QStringLiteral("Faturamento Mensal em R$ :"));
    estimado(edtSaiAto, "edtSaiAto", QStringLiteral("Saídas com Recolhimento no Ato :"));
    estimado(edtSaiStr, "edtSaiStr", QStringLiteral("Saídas Sujeitas a Substituição Tributária :"));
    estimado(edtOsv1, "edtOsv1", QString(), &edtOs1, "edtOs1");
    edtOs1->setText(QStringLiteral("OS1"));
    estimado(edtSaiN25, "edtSaiN25", QStringLiteral("Saídas Não Incluídas nos Campos 02 a 05 :"));
    estimado(edtEntStr, "edtEntStr", QStringLiteral("Entradas Sujeitas a Substituição Tributária :"));
    estimado(edtOev1, "edtOev1", QString(), &edtOe1, "edtOe1");
    edtOe1->setText(QStringLiteral("OE1"));
    estimado(edtEntN811, "edtEntN811", QStringLiteral("Entradas Não Incluídas nos Campos 08 a 11 :"));
    estimado(edtIRecAtoSai, "edtIRecAtoSai", QStringLiteral("ICMS Recolhido no Ato da Saída :"));
    esquerda->addWidget(GroupBox4);

    const auto moeda = [](QWidget *pai, const char *nome) {
        auto *e = nomeado(new kx::ui::CurrencyEdit(pai), nome);
        e->setDisplayFormat(FormatoValor);
        e->setAlignment(Qt::AlignRight);
        return e;
    };

    // Expenses and costs.
    GroupBox1 = nomeado(new QGroupBox(QStringLiteral("Descrição de Despesas/Custos"), this), "GroupBox1");
    auto *gx = new QGridLayout(GroupBox1);
    const struct
    {
        kx::ui::CurrencyEdit **edit;
        const char *nome;
        const char *rotulo;
    } despesas[] = {
        {&edtAgua, "edtAgua", "Agua:"},
        {&edtLuz, "edtLuz", "Energia Elétrica:"},
        {&edtFone, "edtFone", "Telefone:"},
        {&edtAluguel, "edtAluguel", "Aluguel/Condomínio:"},
        {&edtPro_Hono, "edtPro_Hono", "Pró-labore/honorários:"},
        {&edtTrib_Fed, "edtTrib_Fed", "Tributos Federais:"},
        {&edtContr_Prev, "edtContr_Prev", "Contribuições Previdenciarias:"},
        {&edtTrib_Mun, "edtTrib_Mun", "Tributos Municipais:"},
        {&edtFolha_Pgto, "edtFolha_Pgto", "Valor Bruto Folha Pagamento:"},
    };
    for (const auto &d : despesas) {
        const int r = gx->rowCount();
        gx->addWidget(new QLabel(QString::fromUtf8(d.rotulo), GroupBox1), r, 0);
        *d.edit = moeda(GroupBox1, d.nome);
        gx->addWidget(*d.edit, r, 1);
    }
    edtOd1 = nomeado(new QLineEdit(GroupBox1), "edtOd1");
    edtOd2 = nomeado(new QLineEdit(GroupBox1), "edtOd2");
    edtVod1 = moeda(GroupBox1, "edtVod1");
    edtVod2 = moeda(GroupBox1, "edtVod2");
    for (QLineEdit *d : {edtOd1, edtOd2})
        d->setMaxLength(30);
    gx->addWidget(edtOd1, gx->rowCount(), 0);
    gx->addWidget(edtVod1, gx->rowCount() - 1, 1);
    gx->addWidget(edtOd2, gx->rowCount(), 0);
    gx->addWidget(edtVod2, gx->rowCount() - 1, 1);
    direita->addWidget(GroupBox1);

    GroupBox11 = nomeado(new QGroupBox(QStringLiteral("Estoque"), this), "GroupBox11");
    auto *gs = new QGridLayout(GroupBox11);
    const struct
    {
        kx::ui::CurrencyEdit **edit;
        const char *nome;
        const char *rotulo;
    } estoques[] = {{&edtEsti_Ant, "edtEsti_Ant", "Ini-Ano Ant:"},
                    {&edtEstf_Ant, "edtEstf_Ant", "Fin-Ano Ant:"},
                    {&edtEsti_Cor, "edtEsti_Cor", "Ini-Ano Cor:"},
                    {&edtEstf_Cor, "edtEstf_Cor", "Fin-Ano Cor:"}};
    for (int i = 0; i < 4; ++i) {
        gs->addWidget(new QLabel(QString::fromLatin1(estoques[i].rotulo), GroupBox11), i / 2, (i % 2) * 2);
        *estoques[i].edit = moeda(GroupBox11, estoques[i].nome);
        gs->addWidget(*estoques[i].edit, i / 2, (i % 2) * 2 + 1);
    }
    direita->addWidget(GroupBox11);

    GroupBox3 = nomeado(new QGroupBox(QStringLiteral("Vencimento          Valor"), this), "GroupBox3");
    auto *gv = new QGridLayout(GroupBox3);
    for (int i = 0; i < 8; ++i) {
        edtVenc[i] = new kx::ui::MaskedEdit(GroupBox3);
        edtVenc[i]->setObjectName(QStringLiteral("edtVenc%1").arg(i + 1));
        edtVenc[i]->setEditMask(QStringLiteral("!99/99/0000;1;_"));
        edtValor[i] = new kx::ui::CurrencyEdit(GroupBox3);
        edtValor[i]->setObjectName(QStringLiteral("edtValor%1").arg(i + 1));
        edtValor[i]->setDisplayFormat(FormatoValor);
        edtValor[i]->setAlignment(Qt::AlignRight);
        gv->addWidget(edtVenc[i], i % 4, (i / 4) * 2);
        gv->addWidget(edtValor[i], i % 4, (i / 4) * 2 + 1);
    }
    direita->addWidget(GroupBox3);

    DBGrid2 = nomeado(new kx::ui::DataGrid(this), "DBGrid2");
    DBGrid2->setDataset(DM->TS_CRIcms);
    DBGrid2->setColumns({{QStringLiteral("COD_RICMS"), QStringLiteral("C.Dua")},
                         {QStringLiteral("DESCRICAO"), QStringLiteral("Descrição")}});
    direita->addWidget(DBGrid2, 1);

    GroupBox2 = nomeado(new QGroupBox(QStringLiteral("GERAR"), this), "GroupBox2");
    auto *gg = new QGridLayout(GroupBox2);
    RadioGroup3 = nomeado(new kx::ui::RadioGroup(QStringLiteral("Tipo Documento"),
                                                 {QStringLiteral("1 Orig. no prazo"), QStringLiteral("2 Retif. no prazo "),
                                                  QStringLiteral("3 Orig. fora do prazo"),
                                                  QStringLiteral("4 Retif. fora do prazo")},
                                                 GroupBox2),
                          "RadioGroup3");
    RadioGroup3->setColumns(2);
    RadioGroup3->setItemIndex(0);
    gg->addWidget(RadioGroup3, 0, 0, 1, 2);
    RadioGroup1 = nomeado(new kx::ui::RadioGroup(QStringLiteral("Tipo de DIA"),
                                                 {QStringLiteral("0 DIEF Regime Normal"),
                                                  QStringLiteral("1 DIEF Regime Estimativa")},
                                                 GroupBox2),
                          "RadioGroup1");
    RadioGroup1->setItemIndex(1);
    gg->addWidget(RadioGroup1, 0, 2);
    RadioGroup2 = nomeado(new kx::ui::RadioGroup(QStringLiteral("Valor Contábil"),
                                                 {QStringLiteral("Valor Contabil  =  Base ICMS+Isentas+Outras"),
                                                  QStringLiteral("Valor Contábil  = Valor Lançado")},
                                                 GroupBox2),
                          "RadioGroup2");
    RadioGroup2->setItemIndex(0);
    gg->addWidget(RadioGroup2, 0, 3);
    gg->addWidget(new QLabel(QStringLiteral("Nome Arquivo:"), GroupBox2), 1, 0);
    Edit4 = nomeado(new QLineEdit(QStringLiteral("dief.txt"), GroupBox2), "Edit4");
    gg->addWidget(Edit4, 1, 1);
    auto *botoes = new QHBoxLayout;
    btnGeraSin = nomeado(new QPushButton(QStringLiteral("Gera"), GroupBox2), "btnGeraSin");
    BitBtn1 = nomeado(new QPushButton(QStringLiteral("Impr Arq. Gerado"), GroupBox2), "BitBtn1");
    BitBtn1->setEnabled(false);
    BitBtn7 = nomeado(new QPushButton(QStringLiteral("Acessar Prog.DIEF"), GroupBox2), "BitBtn7");
    for (QPushButton *b : {btnGeraSin, BitBtn1, BitBtn7})
        botoes->addWidget(b);
    gg->addLayout(botoes, 1, 2, 1, 2);
    coluna->insertWidget(1, GroupBox2);

    auto *paginas = new QHBoxLayout;
    paginas->addWidget(new QLabel(QStringLiteral("Número da Próxima Página:"), this));
    edtNPP = nomeado(new QLineEdit(QStringLiteral("2"), this), "edtNPP");
    paginas->addWidget(edtNPP);
    paginas->addWidget(new QLabel(QStringLiteral("Quantidade de Vias:"), this));
    edtQvias = nomeado(new QLineEdit(QStringLiteral("1"), this), "edtQvias");
    paginas->addWidget(edtQvias);
    direita->addLayout(paginas);
    CheckBox1 = nomeado(new QCheckBox(QStringLiteral("Imprime Resumo DS na mesma página ?"), this), "CheckBox1");
    direita->addWidget(CheckBox1);
    btnImprime = nomeado(new QPushButton(QStringLiteral("&Impr Apuração ICM/Resumo Estimativa"), this), "btnImprime");
    direita->addWidget(btnImprime);

    direita->addWidget(new QLabel(QStringLiteral("Descrição da Inconsistência"), this));
    Memo1 = nomeado(new QPlainTextEdit(this), "Memo1");
    Memo1->setReadOnly(true);
    direita->addWidget(Memo1, 1);

    BitBtn2 = nomeado(new QPushButton(QStringLiteral("&Fechar"), this), "BitBtn2");
    coluna->addWidget(BitBtn2, 0, Qt::AlignRight);
    setCloseButton(BitBtn2);

    connect(BitBtn2, &QPushButton::clicked, this, &TFR_DIEF::BitBtn2Click);
    connect(BitBtn7, &QPushButton::clicked, this, &TFR_DIEF::BitBtn7Click);
    connect(btnGeraSin, &QPushButton::clicked, this, &TFR_DIEF::btnGeraSinClick);
    connect(btnImprime, &QPushButton::clicked, this, &TFR_DIEF::btnImprimeClick);
    connect(BitBtn1, &QPushButton::clicked, this, &TFR_DIEF::BitBtn1Click);
    // Leaving the "DIEF Normal" panel stores what was typed in it.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget *antes, QWidget *agora) {
        if (antes && agora && GroupBox5->isAncestorOf(antes) && !GroupBox5->isAncestorOf(agora) &&
            agora->window() == this)
            GroupBox5Exit();
    });
}

void TFR_DIEF::showEvent(QShowEvent *event)
{
    kx::ui::Form::showEvent(event);
    if (!m_mostrado) {
        m_mostrado = true;
        FormShow();
    }
}

void TFR_DIEF::done(int result)
{
    FormClose();
    kx::ui::Form::done(result);
}

void TFR_DIEF::FormShow()
{
    const bool temPeriodo = FF_FISCAL && !FF_FISCAL->edtDatai->text().trimmed().isEmpty();
    QDate inicio, fim;
    if (temPeriodo) {
        inicio = kx::fiscal::dataDoTexto(FF_FISCAL->edtDatai->text());
        fim = kx::fiscal::dataDoTexto(FF_FISCAL->edtDataf->text());
    }
    if (!inicio.isValid() || !fim.isValid() || !DM->OS_Empresas->hasCurrentRow()) {
        dialogs().message(MessageKind::Warning,
                          QStringLiteral("Abra o Livro Fiscal no período da apuração antes de gerar a DIEF."));
        return;
    }

    // The month's indices: the user registers a missing month.
    const kx::data::ConsultaSql indices{QStringLiteral("select * from O_IM\nWHERE mes = :mes\nAND ano = :ano"),
                                        {{QStringLiteral("mes"), inicio.month()}, {QStringLiteral("ano"), inicio.year()}}};
    kx::data::reabre(DM->OS_Im, indices);
    if (DM->OS_Im->isEmpty()) {
        kx::ui::ModuleRegistry::abre(QStringLiteral("TTF_im"), QStringLiteral("Índices Mensais"), this);
        kx::data::reabre(DM->OS_Im, indices);
    }
    const QVariant ufirp = DM->OS_Im->hasCurrentRow() ? DM->OS_Im->value(QStringLiteral("UFIRP")) : QVariant();
    const int mesesCiap = DM->OS_Variavel->isOpen() && DM->OS_Variavel->hasCurrentRow()
        ? DM->OS_Variavel->value(QStringLiteral("MESESCIAP")).toInt()
        : 0;

    const kx::fiscal::EmpresaIcms empresa = kx::fiscal::EmpresaIcms::de(DM->OS_Empresas);
    m_codEmp = empresa.codEmp;
    m_inicio = inicio;
    m_fim = fim;
    m_apuracao = std::make_unique<kx::fiscal::ApuracaoPeriodo>(*DM, Tag());
    m_resultado = m_apuracao->apura(empresa, inicio, fim, ufirp, mesesCiap);
    m_apurado = true;
    for (Field *f : [] {
             QList<Field *> l;
             for (int i = 0; i < DM->FS_Rap->fieldCount(); ++i)
                 l << DM->FS_Rap->fieldAt(i);
             return l;
         }())
        if (f->dataType() == FieldType::Double && !semFormato(f->fieldName()))
            f->setDisplayFormat(QStringLiteral("###,###,###0.00"));
    for (kx::ui::DataEdit *e : std::as_const(m_campos))
        e->link().refresh();

    kx::fiscal::EmpresaDief dief;
    dief.codEmp = empresa.codEmp;
    dief.COD_TRIB = DM->OS_Empresas->value(QStringLiteral("COD_TRIB")).toString().trimmed();
    dief.MISS = DM->OS_Empresas->value(QStringLiteral("MISS")).toString().trimmed();
    dief.ALISS = DM->OS_Empresas->value(QStringLiteral("ALISS"));
    m_figuras = kx::fiscal::DespesasDief(*DM).calcula(dief, inicio);

    kx::data::reabre(DM->TS_CRIcms, {QStringLiteral("select * from T_CRICMS\nORDER BY COD_RICMS"), {}});
    DM->TS_CRIcms->recordCount();
    DM->TS_CRIcms->first();
    kx::data::reabre(DM->TS_Muni, {QStringLiteral("select * from T_Muni\nWHERE uf = :uf\nAND cidade = :cidade"),
                                   {{QStringLiteral("uf"), DM->OS_Empresas->value(QStringLiteral("ESTADO"))},
                                    {QStringLiteral("cidade"), DM->OS_Empresas->value(QStringLiteral("CIDADE"))}}});

    const bool estimado = kx::fiscal::modoEstimativa(Tag());
    RadioGroup1->setItemIndex(estimado ? 1 : 0);
    GroupBox5->setVisible(!estimado);
    GroupBox4->setVisible(estimado);
    posicionaCodigo(empresa);

    edtNPP->setText(m_resultado.edtNPP);
    Memo1->setPlainText(m_resultado.memo.join(QLatin1Char('\n')));
    for (auto it = m_resultado.camposEstimativa.cbegin(); it != m_resultado.camposEstimativa.cend(); ++it)
        if (auto *e = findChild<QLineEdit *>(it.key()))
            e->setText(it.value());
    if (m_resultado.vencimento.isValid()) {
        edtVenc[0]->setValue(m_resultado.vencimento.toString(QStringLiteral("dd/MM/yyyy")));
        edtValor[0]->setAmount(m_resultado.aPagar);
    }
    mostraFiguras();
}

void TFR_DIEF::posicionaCodigo(const kx::fiscal::EmpresaIcms &empresa)
{
    Dataset *codigos = DM->TS_CRIcms;
    codigos->first();
    const bool ipi = empresa.MIPI == QLatin1String("S");
    if (!kx::fiscal::modoEstimativa(Tag())) {
        if (ipi)
            codigos->next();
    } else if (!codigos->locate(QStringLiteral("COD_RICMS"), ipi ? QStringLiteral("154-6") : QStringLiteral("133-3"))) {
        codigos->first();
    }
}

void TFR_DIEF::mostraFiguras()
{
    const kx::fiscal::DespesasMes &d = m_figuras.despesas;
    edtAgua->setAmount(d.AGUA);
    edtLuz->setAmount(d.LUZ);
    edtFone->setAmount(d.FONE);
    edtAluguel->setAmount(d.ALUGUEL);
    edtEstf_Cor->setAmount(d.ESTOQUE);
    edtPro_Hono->setAmount(m_figuras.proLabore);
    edtFolha_Pgto->setAmount(m_figuras.folha);
    edtContr_Prev->setAmount(m_figuras.previdencia);
    edtTrib_Fed->setAmount(m_figuras.federais);
    edtTrib_Mun->setAmount(m_figuras.municipais);
}

void TFR_DIEF::Calcula()
{
    if (m_apuracao && m_apuracao->registro().aberto())
        m_apuracao->Calcula();
}

void TFR_DIEF::GroupBox5Exit()
{
    if (m_apurado && m_apuracao->registro().aberto() && DM->FS_Rap->state() != Dataset::State::Browse)
        m_apuracao->registro().salva([](Dataset &) {});
}

void TFR_DIEF::FormClose()
{
    if (!m_apurado)
        return;
    m_apurado = false;
    DM->PS_Ptrd->close();
    kx::fiscal::DespesasDief(*DM).grava(m_codEmp, m_figuras.linhaDoMes, m_figuras.lidosDoMes, m_figuras.despesas);
    m_apuracao->fecha(contadorPaginas);
    for (Dataset *ds : {DM->FS_Rap, DM->TS_CRIcms, DM->TS_Muni})
        ds->close();
}

void TFR_DIEF::BitBtn2Click()
{
    close();
}

void TFR_DIEF::BitBtn7Click()
{
    // Only where the installation says the programs are.
    const QString programa = kx::sys::ProgramLocator(kx::KordexIni().programFolders()).find(QStringLiteral("dief.exe"));
    if (programa.isEmpty()) {
        dialogs().message(MessageKind::Error,
                          QStringLiteral("Não Existe o Programa DIEF instalado neste Computador,\r\nInstale e Retorne"));
        return;
    }
    kx::sys::runAndWait(programa, {}, QFileInfo(programa).absolutePath());
}

QHash<QString, QVariant> TFR_DIEF::registroAtual() const
{
    QHash<QString, QVariant> valores;
    Dataset *rap = DM->FS_Rap;
    if (rap->isOpen() && rap->hasCurrentRow())
        for (int i = 0; i < rap->fieldCount(); ++i)
            valores.insert(rap->fieldAt(i)->fieldName(), rap->fieldAt(i)->value());
    return valores;
}

kx::fiscal::ValorContabil TFR_DIEF::valorContabil() const
{
    return RadioGroup2->itemIndex() == 1 ? kx::fiscal::ValorContabil::ValorLancado
                                         : kx::fiscal::ValorContabil::BaseIsentasOutras;
}

kx::fiscal::DadosDief TFR_DIEF::dadosDief() const
{
    using namespace kx::fiscal;
    DadosDief d;
    d.modo = Tag();
    d.tipoDocumento = RadioGroup3->itemIndex();
    d.regime = RadioGroup1->itemIndex();
    d.razaoSocial = DM->OS_Empresas->value(QStringLiteral("RAZAO_SOCIAL")).toString();
    d.inscricaoEstadual = DM->OS_Empresas->value(QStringLiteral("INSCRICAO_ESTADUAL")).toString();
    d.datai = FF_FISCAL ? FF_FISCAL->edtDatai->text() : m_inicio.toString(QStringLiteral("dd/MM/yyyy"));
    d.rap = registroAtual();
    d.agua = edtAgua->amount();
    d.luz = edtLuz->amount();
    d.fone = edtFone->amount();
    d.aluguel = edtAluguel->amount();
    d.proLabore = edtPro_Hono->amount();
    d.tributosFederais = edtTrib_Fed->amount();
    d.previdencia = edtContr_Prev->amount();
    d.tributosMunicipais = edtTrib_Mun->amount();
    d.folha = edtFolha_Pgto->amount();
    d.od1 = edtOd1->text();
    d.vod1 = edtVod1->amount();
    d.od2 = edtOd2->text();
    d.vod2 = edtVod2->amount();
    d.estoqueIniAnterior = edtEsti_Ant->amount();
    d.estoqueFimAnterior = edtEstf_Ant->amount();
    d.estoqueIniCorrente = edtEsti_Cor->amount();
    d.estoqueFimCorrente = edtEstf_Cor->amount();
    for (int i = 0; i < 8; ++i) {
        d.vencimento[i] = edtVenc[i]->value();
        d.valor[i] = edtValor[i]->amount();
    }
    d.codigoReceita = DM->TS_CRIcms->hasCurrentRow() ? DM->TS_CRIcms->value(QStringLiteral("COD_RICMS")).toString()
                                                      : QString();
    const QHash<QString, QString> classes = classesSitr(DM->DB_Main, DM->Tran_Main);
    for (bool entrada : {true, false})
        (entrada ? d.entradas : d.saidas) =
            somaPorCfop(linhasPorCfop(leLivro(DM->DB_Main, DM->Tran_Main, m_codEmp, m_inicio, m_fim, entrada)),
                        classes, valorContabil(), grupoDief);
    return d;
}

void TFR_DIEF::btnGeraSinClick()
{
    if (!m_apurado)
        return;
    kx::fiscal::ArquivoDief arquivo;
    try {
        arquivo = kx::fiscal::geraDief(dadosDief());
    } catch (const kx::fiscal::ValorNaoCabe &e) {
        dialogs().message(MessageKind::Error, QString::fromStdString(e.what()));
        return;
    }
    kx::fiscal::gravaDief(arquivo);
    const QString nome = Edit4->text().trimmed().isEmpty() ? QStringLiteral("dief.txt") : Edit4->text().trimmed();
    const QString destino = kx::arquivo::entregaEditorTxt(nome, pastaDaCopia);
    if (!destino.isEmpty())
        pastaDaCopia = QFileInfo(destino).absolutePath();
    BitBtn1->setEnabled(true);
}

kx::fiscal::DadosRegistro TFR_DIEF::dadosRegistro() const
{
    using namespace kx::fiscal;
    DadosRegistro d;
    d.modo = Tag();
    d.datai = FF_FISCAL ? FF_FISCAL->edtDatai->text() : m_inicio.toString(QStringLiteral("dd/MM/yyyy"));
    d.dataf = FF_FISCAL ? FF_FISCAL->edtDataf->text() : m_fim.toString(QStringLiteral("dd/MM/yyyy"));
    d.razaoSocial = DM->OS_Empresas->value(QStringLiteral("RAZAO_SOCIAL")).toString();
    d.inscricaoEstadual = DM->OS_Empresas->value(QStringLiteral("INSCRICAO_ESTADUAL")).toString();
    d.cnpj = DM->OS_Empresas->value(QStringLiteral("CPF_CNPJ")).toString();
    d.mesmaPagina = CheckBox1->isChecked();
    const DadosDief dief = dadosDief();
    d.rap = dief.rap;
    const QHash<QString, QString> classes = classesSitr(DM->DB_Main, DM->Tran_Main);
    const auto cfop = [](const QString &cf) { return cf; };
    for (bool entrada : {true, false})
        (entrada ? d.entradas : d.saidas) =
            somaPorCfop(linhasPorCfop(leLivro(DM->DB_Main, DM->Tran_Main, m_codEmp, m_inicio, m_fim, entrada)),
                        classes, valorContabil(), cfop);
    EstimativaRegistro &e = d.estimativa;
    const QLineEdit *valores[] = {edtFamv,   edtFatmr,  edtSaiAto,  edtSaiStr,  edtOsv1,
                                  edtSaiN25, edtEntStr, edtOev1,    edtEntN811, edtIRecAtoSai};
    for (int i = 0; i < 10; ++i)
        e.valores[i] = valores[i]->text();
    e.os1 = edtOs1->text();
    e.oe1 = edtOe1->text();
    e.aRecolher = edtValor[0]->amount();
    const double despesas[] = {dief.agua,        dief.luz,         dief.fone,
                               dief.aluguel,     dief.proLabore,   dief.tributosFederais,
                               dief.previdencia, dief.tributosMunicipais, dief.folha};
    std::copy(std::begin(despesas), std::end(despesas), e.despesas);
    e.od1 = dief.od1;
    e.od2 = dief.od2;
    e.vod1 = dief.vod1;
    e.vod2 = dief.vod2;
    return d;
}

void TFR_DIEF::btnImprimeClick()
{
    if (!m_apurado)
        return;
    const std::optional<int> pagina = kx::ui::inteiroDigitado(edtNPP->text());
    if (!pagina)
        return;
    const std::optional<int> vias = kx::ui::inteiroDigitado(edtQvias->text());
    if (!vias)
        return;
    kx::fiscal::DadosRegistro d = dadosRegistro();
    d.proximaPagina = *pagina;
    d.vias = qMax(1, *vias);
    try {
        kx::print::TextPrintJob job;
        kx::print::useDefaultPrinter(job);
        kx::fiscal::configuraRegistro(job);
        contadorPaginas = kx::fiscal::imprimeRegistroApuracao(job, d);
        job.saveText(kx::sys::programFile(QStringLiteral("Editor.txt")));
        job.close();
    } catch (const kx::print::PrintError &e) {
        dialogs().message(MessageKind::Error, e.message());
    }
}

void TFR_DIEF::BitBtn1Click()
{
    const QString caminho = kx::sys::programFile(QStringLiteral("Editor3.txt"));
    QFile arquivo(caminho);
    if (!arquivo.open(QIODevice::ReadOnly)) {
        dialogs().message(MessageKind::Error, QStringLiteral("Não foi possível ler ") + caminho);
        return;
    }
    const kx::fiscal::ResumoGerado resumo =
        kx::fiscal::leResumoGerado(kx::win1252::decode(arquivo.readAll()).split(QStringLiteral("\r\n")));
    kx::fiscal::DadosResumoDief d;
    d.debitoCredito = Tag() == kx::fiscal::ModoNormal;
    d.rap = registroAtual();
    const QLineEdit *valores[] = {edtFamv,   edtFatmr,  edtSaiAto,  edtSaiStr,  edtOsv1,
                                  edtSaiN25, edtEntStr, edtOev1,    edtEntN811, edtIRecAtoSai};
    for (int i = 0; i < 10; ++i)
        d.estimativa[i] = valores[i]->text();
    d.os1 = edtOs1->text();
    d.oe1 = edtOe1->text();
    d.aRecolher = edtValor[0]->amount();
    const kx::ui::CurrencyEdit *despesas[] = {edtAgua,     edtLuz,        edtFone,     edtAluguel,   edtPro_Hono,
                                              edtTrib_Fed, edtContr_Prev, edtTrib_Mun, edtFolha_Pgto};
    for (int i = 0; i < 9; ++i)
        d.despesas[i] = despesas[i]->amount();
    d.od1 = edtOd1->text();
    d.od2 = edtOd2->text();
    d.vod1 = edtVod1->amount();
    d.vod2 = edtVod2->amount();
    try {
        kx::print::TextPrintJob job;
        kx::print::useDefaultPrinter(job);
        kx::fiscal::configuraResumoDief(job);
        kx::fiscal::imprimeResumoDief(job, resumo, d);
        job.close();
    } catch (const kx::fiscal::CampoNaoNumerico &e) {
        dialogs().message(MessageKind::Error, QString::fromStdString(e.what()));
    } catch (const kx::print::PrintError &e) {
        dialogs().message(MessageKind::Error, e.message());
    }
}

namespace kx::fiscal {

void registraDief()
{
    kx::ui::ModuleRegistry::registra(QStringLiteral("TFR_DIEF"), &kx::ui::abreFormulario<TFR_DIEF>);
}

} // namespace kx::fiscal
