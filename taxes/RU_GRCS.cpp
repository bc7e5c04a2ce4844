#include "taxes/RU_GRCS.h"
#include "platform/ui/Nomeado.h"

#include "common/DateRoutines.h"
#include "common/KordexIni.h"
#include "common/NumberFormat.h"
#include "data/ConsultaSql.h"
#include "data/UDados.h"
#include "platform/db/Dataset.h"
#include "platform/report/ReportDocument.h"
#include "platform/sys/Clock.h"
#include "platform/sys/Process.h"
#include "platform/ui/CurrencyEdit.h"
#include "platform/ui/DataChoice.h"
#include "platform/ui/DataGrid.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/MaskedEdit.h"
#include "platform/ui/ModuleRegistry.h"
#include "taxes/GuiaGrcs.h"

#include <QEvent>
#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using kx::ui::dialogs;
using kx::ui::MessageKind;

namespace kx::taxes {

namespace {

const QString FormatoValor = QStringLiteral(",0.00;(,0.00)");

using kx::ui::nomeado;

QString textoGrcs(Dataset *ds, const char *campo)
{
    return ds->isOpen() && ds->hasCurrentRow() ? ds->value(QLatin1String(campo)).toString() : QString();
}

QString mostrado(const kx::ui::CurrencyEdit *e)
{
    return FormatFloat(FormatoValor, e->amount());
}

void posicionaSindicato(const QString &cdsind)
{
    if (!cdsind.trimmed().isEmpty() && DM->OS_Sind->isOpen())
        DM->OS_Sind->locate(QStringLiteral("CDSIND"), cdsind.trimmed());
}

} // namespace

TRF_GRCS::TRF_GRCS(QWidget *parent)
    : kx::ui::Form(parent)
    , m_calculo(std::make_unique<CalculoGrcs>(DM->DB_Main, DM->Tran_Main))
{
    setObjectName(QStringLiteral("RF_GRCS"));
    setWindowTitle(QStringLiteral("GUIA DE RECOLHIMENTO DA CONTRIBUIÇÃO SINDICAL -  GRCS"));
    m_lista = new Dataset(DM->DB_Main, DM->Tran_Main, QStringLiteral("QQ"), this);

    auto *principal = new QHBoxLayout(this);
    auto *esquerda = new QVBoxLayout;
    auto *direita = new QVBoxLayout;
    principal->addLayout(esquerda, 1);
    principal->addLayout(direita, 1);

    RadioGroup1 = nomeado(new kx::ui::RadioGroup(QStringLiteral("Categoria"),
                                                 {QStringLiteral("Patronal/Empregador"),
                                                  QStringLiteral("Empregados (Contr.Mensal)"),
                                                  QStringLiteral("Empregados (1 dia traballho) "),
                                                  QStringLiteral("Profissional Liberal"), QStringLiteral("Autônomo")},
                                                 this),
                          "RadioGroup1");
    RadioGroup1->setColumns(2);
    esquerda->addWidget(RadioGroup1);

    auto *periodo = new QHBoxLayout;
    esquerda->addLayout(periodo);
    cp = nomeado(new kx::ui::MaskedEdit(this), "cp");
    cp->setEditMask(QStringLiteral("99/9999;1;_"));
    cp->setFixedWidth(80);
    edtVenc = nomeado(new kx::ui::MaskedEdit(this), "edtVenc");
    edtVenc->setEditMask(QStringLiteral("!99/99/0000;1;_"));
    edtVenc->setFixedWidth(100);
    periodo->addWidget(new QLabel(QStringLiteral("Período"), this));
    periodo->addWidget(cp);
    periodo->addWidget(new QLabel(QStringLiteral("Vencimento"), this));
    periodo->addWidget(edtVenc);
    periodo->addStretch();

    DBGrid1 = nomeado(new kx::ui::DataGrid(this), "DBGrid1");
    DBGrid1->setDataset(DM->OS_Empresas);
    DBGrid1->setColumns({{QStringLiteral("COD_EMP"), QStringLiteral("Cod")},
                         {QStringLiteral("RAZAO_SOCIAL"), QStringLiteral("Razão Social")}});
    esquerda->addWidget(DBGrid1, 2);
    DBGrid3 = nomeado(new kx::ui::DataGrid(this), "DBGrid3");
    DBGrid3->setDataset(DM->OS_Sind);
    DBGrid3->setColumns({{QStringLiteral("CDSIND"), QStringLiteral("CD")},
                         {QStringLiteral("NOMESIND"), QStringLiteral("NOME DO SINDICATO")},
                         {QStringLiteral("NOMENT"), QStringLiteral("NOME DA ENTIDADE(RAZÃO SOCIAL)")}});
    esquerda->addWidget(DBGrid3, 1);
    Button9 = nomeado(new QPushButton(QStringLiteral("Cadastro Sindicato"), this), "Button9");
    esquerda->addWidget(Button9, 0, Qt::AlignLeft);

    const auto moeda = [this](const char *nome) {
        auto *e = nomeado(new kx::ui::CurrencyEdit(this), nome);
        e->setDisplayFormat(FormatoValor);
        e->setAlignment(Qt::AlignRight);
        return e;
    };
    capitais = new QWidget(this);
    auto *cap = new QGridLayout(capitais);
    cap->setContentsMargins(0, 0, 0, 0);
    edtCap_Soc_Emp = moeda("edtCap_Soc_Emp");
    edtCap_Soc_Est = moeda("edtCap_Soc_Est");
    cap->addWidget(new QLabel(QStringLiteral("Capital Social - Empresa"), capitais), 0, 0);
    cap->addWidget(edtCap_Soc_Emp, 0, 1);
    cap->addWidget(new QLabel(QStringLiteral("Capital Social - Estabelecimento"), capitais), 1, 0);
    cap->addWidget(edtCap_Soc_Est, 1, 1);
    direita->addWidget(capitais);

    empregados = new QWidget(this);
    auto *emp = new QGridLayout(empregados);
    emp->setContentsMargins(0, 0, 0, 0);
    edtNum_Emp_Cont = nomeado(new QLineEdit(empregados), "edtNum_Emp_Cont");
    edtRem_Cont = moeda("edtRem_Cont");
    edtTot_Emp = nomeado(new QLineEdit(empregados), "edtTot_Emp");
    emp->addWidget(new QLabel(QStringLiteral("Nº Empregados Contribuintes"), empregados), 0, 0);
    emp->addWidget(edtNum_Emp_Cont, 0, 1);
    emp->addWidget(new QLabel(QStringLiteral("Total Remuneração - Contribuintes"), empregados), 1, 0);
    emp->addWidget(edtRem_Cont, 1, 1);
    emp->addWidget(new QLabel(QStringLiteral("Total Empregados - Estabelecimento"), empregados), 2, 0);
    emp->addWidget(edtTot_Emp, 2, 1);
    direita->addWidget(empregados);
    capitais->hide();
    empregados->hide();

    auto *valores = new QGroupBox(QStringLiteral("Dados da Contribuição"), this);
    auto *val = new QGridLayout(valores);
    edtValor_Doc = moeda("edtValor_Doc");
    edtDesc = moeda("edtDesc");
    edtDed = moeda("edtDed");
    edtMulta = moeda("edtMulta");
    edtAcr = moeda("edtAcr");
    edtValor_Cob = moeda("edtValor_Cob");
    const struct
    {
        const char *titulo;
        kx::ui::CurrencyEdit *edit;
    } linhas[] = {{"(=) Valor do Documento", edtValor_Doc}, {"(-) Desconto/Abatimento", edtDesc},
                  {"(-) Outras Deduções", edtDed},         {"(+) Mora/Multa", edtMulta},
                  {"(+) Outros Acréscimos", edtAcr},       {"(=) Valor Cobrado", edtValor_Cob}};
    for (int i = 0; i < 6; ++i) {
        val->addWidget(new QLabel(QString::fromUtf8(linhas[i].titulo), valores), i, 0);
        val->addWidget(linhas[i].edit, i, 1);
    }
    direita->addWidget(valores);

    DBGrid2 = nomeado(new kx::ui::DataGrid(this), "DBGrid2");
    DBGrid2->setDataset(m_lista);
    DBGrid2->setColumns({{QStringLiteral("COD_EMP"), QStringLiteral("Emp")},
                         {QStringLiteral("RAZAO_SOCIAL"), QStringLiteral("Razao Social")},
                         {QStringLiteral("DATAP"), QStringLiteral("DATAP")},
                         {QStringLiteral("COD_TOMADOR"), QStringLiteral("COD_TOMADOR")},
                         {QStringLiteral("CDSIND"), QStringLiteral("SIND")},
                         {QStringLiteral("TOTAL"), QStringLiteral("Total")}});
    direita->addWidget(DBGrid2, 1);

    EnderNet = nomeado(new QLabel(QStringLiteral("<u>Acessar a Guia de Contribuição Sindical Única (GRCSU) "
                                                 "disponibilizada pela Caixa Econômica Federal.</u>"),
                                  this),
                       "EnderNet");
    EnderNet->setWordWrap(true);
    EnderNet->setCursor(Qt::PointingHandCursor);
    EnderNet->installEventFilter(this);
    direita->addWidget(EnderNet);

    auto *botoes = new QHBoxLayout;
    direita->addLayout(botoes);
    BitBtn4 = nomeado(new QPushButton(QStringLiteral("Imprimir"), this), "BitBtn4");
    BitBtn2 = nomeado(new QPushButton(QStringLiteral("Fechar"), this), "BitBtn2");
    botoes->addStretch();
    for (QPushButton *b : {Button9, BitBtn4, BitBtn2})
        b->setAutoDefault(false);
    botoes->addWidget(BitBtn4);
    botoes->addWidget(BitBtn2);
    setCloseButton(BitBtn2);
    resize(1040, 640);

    cp->installEventFilter(this);
    for (kx::ui::CurrencyEdit *e : {edtDesc, edtDed, edtMulta, edtAcr})
        e->installEventFilter(this);
    DBGrid1->viewport()->installEventFilter(this);
    DBGrid1->installEventFilter(this);

    connect(RadioGroup1, &kx::ui::RadioGroup::itemClicked, this, &TRF_GRCS::RadioGroup1Click);
    connect(DBGrid3, &QAbstractItemView::clicked, this, &TRF_GRCS::empresaEscolhida);
    connect(DBGrid3, &QAbstractItemView::doubleClicked, this, &TRF_GRCS::empresaEscolhida);
    connect(DBGrid2, &QAbstractItemView::clicked, this, &TRF_GRCS::DBGrid2CellClick);
    connect(Button9, &QPushButton::clicked, this, &TRF_GRCS::Button9Click);
    connect(BitBtn4, &QPushButton::clicked, this, &TRF_GRCS::BitBtn4Click);
    connect(BitBtn2, &QPushButton::clicked, this, &QDialog::close);
}

TRF_GRCS::~TRF_GRCS() = default;

void TRF_GRCS::showEvent(QShowEvent *event)
{
    kx::ui::Form::showEvent(event);
    if (!m_mostrado) {
        m_mostrado = true;
        FormShow();
    }
}

bool TRF_GRCS::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type tipo = event->type();
    // Another window taking the focus (a message, the preview) is no leaving of the box.
    const bool saiu = tipo == QEvent::FocusOut &&
                      static_cast<QFocusEvent *>(event)->reason() != Qt::ActiveWindowFocusReason &&
                      static_cast<QFocusEvent *>(event)->reason() != Qt::PopupFocusReason;
    if (watched == cp && saiu)
        cpExit();
    else if (saiu && (watched == edtDesc || watched == edtDed || watched == edtMulta ||
                                          watched == edtAcr))
        recalculaCobrado();
    else if (watched == EnderNet && tipo == QEvent::MouseButtonRelease)
        EnderNetClick();
    else if ((watched == DBGrid1 || watched == DBGrid1->viewport()) &&
             (tipo == QEvent::MouseButtonRelease || tipo == QEvent::MouseButtonDblClick || tipo == QEvent::KeyRelease)) {
        // The grid moves the working company before the event arrives here.
        const bool tratado = kx::ui::Form::eventFilter(watched, event);
        empresaEscolhida();
        return tratado;
    }
    return kx::ui::Form::eventFilter(watched, event);
}

CategoriaGrcs TRF_GRCS::categoria() const
{
    return static_cast<CategoriaGrcs>(RadioGroup1->itemIndex());
}

void TRF_GRCS::FormShow()
{
    const QDate hoje = kx::clock::today();
    cp->setValue(hoje.addDays(-hoje.day()).toString(QStringLiteral("MM/yyyy")));
    kx::data::reabre(DM->OS_Sind, {QStringLiteral("select * from O_SIND\nORDER BY cdsind"), {}});
    DM->OS_Sind->last();
    DM->OS_Sind->first();
    // The period shown is applied at once, so that the first calculation has its bands.
    cpExit();
    RadioGroup1->setFocus();
}

void TRF_GRCS::RadioGroup1Click()
{
    const CategoriaGrcs c = categoria();
    capitais->setVisible(c == CategoriaGrcs::Patronal);
    empregados->setVisible(c == CategoriaGrcs::EmpregadosMensal || c == CategoriaGrcs::EmpregadosUmDia);
    if (c == CategoriaGrcs::Patronal)
        Calcula();
    cp->setFocus();
}

void TRF_GRCS::cpExit()
{
    try {
        m_calculo->setPeriodo(cp->value());
    } catch (const EConvertError &e) {
        dialogs().message(MessageKind::Error, QString::fromStdString(e.what()));
        return;
    }
    edtVenc->setValue(m_calculo->periodo().vencimento.toString(QStringLiteral("dd/MM/yyyy")));
    const PeriodoGrcs &p = m_calculo->periodo();
    kx::data::reabre(m_lista, {m_calculo->sqlLista(categoria()),
                               {{QStringLiteral("vmesi"), QDateTime(p.inicio, QTime(0, 0))},
                                {QStringLiteral("vmesf"), QDateTime(p.fim, QTime(0, 0))}}});
}

void TRF_GRCS::empresaEscolhida()
{
    posicionaSindicato(textoGrcs(DM->OS_Empresas, "CDSIND"));
    Calcula();
}

std::optional<LinhaListaGrcs> TRF_GRCS::linhaLista() const
{
    if (!m_lista->isOpen() || !m_lista->hasCurrentRow())
        return std::nullopt;
    const auto v = [this](const char *campo) { return m_lista->value(QLatin1String(campo)); };
    return LinhaListaGrcs{v("COD_EMP").toInt(),     v("RAZAO_SOCIAL").toString(), v("DATAP").toDate(),
                          v("COD_TOMADOR").toString(), v("CDSIND").toString(),    v("TOTAL").toDouble()};
}

void TRF_GRCS::DBGrid2CellClick()
{
    const auto linha = linhaLista();
    if (!linha)
        return;
    if (DM->OS_Empresas->isOpen())
        DM->OS_Empresas->locate(QStringLiteral("COD_EMP"), linha->codEmp);
    posicionaSindicato(linha->cdsind);
    edtValor_Doc->setAmount(linha->total);
    Calcula();
    edtValor_Doc->setFocus();
}

void TRF_GRCS::limpaValores()
{
    for (kx::ui::CurrencyEdit *e :
         {edtCap_Soc_Emp, edtCap_Soc_Est, edtRem_Cont, edtValor_Doc, edtDesc, edtDed, edtMulta, edtAcr, edtValor_Cob})
        e->setValue(0);
    edtNum_Emp_Cont->clear();
    edtTot_Emp->clear();
}

void TRF_GRCS::Calcula()
{
    limpaValores();
    Dataset *emp = DM->OS_Empresas;
    if (!emp->isOpen() || !emp->hasCurrentRow() || RadioGroup1->itemIndex() < 0)
        return;
    const CategoriaGrcs c = categoria();
    const ValoresGrcs v = m_calculo->calcula(c, emp->value(QStringLiteral("COD_EMP")).toInt(),
                                             emp->value(QStringLiteral("CAPITAL")).toDouble(), linhaLista());
    if (v.semFaixas) {
        dialogs().message(MessageKind::Warning,
                          QStringLiteral("Não há faixas da contribuição sindical cadastradas para o período %1.")
                              .arg(cp->value()));
        return;
    }
    if (v.capital > 0) {
        edtCap_Soc_Emp->setAmount(v.capital);
        edtCap_Soc_Est->setAmount(v.capital);
    }
    if (v.remuneracao > 0)
        edtRem_Cont->setAmount(v.remuneracao);
    if (v.contribuintes > 0)
        edtNum_Emp_Cont->setText(QString::number(v.contribuintes));
    if (v.empregados > 0)
        edtTot_Emp->setText(QString::number(v.empregados));
    if (v.valor > 0) {
        edtValor_Doc->setAmount(v.valor);
        edtValor_Cob->setAmount(v.valor);
    }
}

void TRF_GRCS::recalculaCobrado()
{
    edtValor_Cob->setValue(valorCobrado(edtValor_Doc->value(), edtDesc->value(), edtDed->value(), edtMulta->value(),
                                        edtAcr->value()));
}

GuiaGrcs TRF_GRCS::guia()
{
    recalculaCobrado();
    GuiaGrcs g;
    const QString periodo = cp->value();
    g.exercicio = periodo.right(4);
    g.vencimento = edtVenc->value();
    g.dataDocumento = kx::clock::today().toString(QStringLiteral("dd/MM/yyyy"));
    g.categoria = RadioGroup1->itemIndex();
    Dataset *s = DM->OS_Sind;
    g.entidade = {textoGrcs(s, "NOMENT"), textoGrcs(s, "CODENT"), textoGrcs(s, "RUA"),    textoGrcs(s, "NUMERO"),
                  textoGrcs(s, "COMPLEMENTO"), textoGrcs(s, "CNPJENT"), textoGrcs(s, "BAIRRO"), textoGrcs(s, "CEP"),
                  textoGrcs(s, "CIDADE"), textoGrcs(s, "ESTADO")};
    Dataset *e = DM->OS_Empresas;
    g.contribuinte = {textoGrcs(e, "RAZAO_SOCIAL"), textoGrcs(e, "CPF_CNPJ"), textoGrcs(e, "ENDERECO"), textoGrcs(e, "NUMERO"),
                      textoGrcs(e, "COMPLEMENTO"),  textoGrcs(e, "CEP"),      textoGrcs(e, "BAIRRO"),   textoGrcs(e, "CIDADE"),
                      textoGrcs(e, "ESTADO"),       textoGrcs(e, "ATIVI")};
    g.capitalEmpresa = mostrado(edtCap_Soc_Emp);
    g.capitalEstabelecimento = mostrado(edtCap_Soc_Est);
    g.empregadosContribuintes = edtNum_Emp_Cont->text();
    g.remuneracaoContribuintes = mostrado(edtRem_Cont);
    g.totalEmpregados = edtTot_Emp->text();
    g.valorDocumento = mostrado(edtValor_Doc);
    g.desconto = mostrado(edtDesc);
    g.deducoes = mostrado(edtDed);
    g.multa = mostrado(edtMulta);
    g.acrescimos = mostrado(edtAcr);
    g.valorCobrado = mostrado(edtValor_Cob);
    return g;
}

void TRF_GRCS::BitBtn4Click()
{
    // A period that is no month leaves the values and the due date of the one
    // before: the slip would print them under the year typed.
    try {
        if (periodoGrcs(cp->value()).inicio != m_calculo->periodo().inicio)
            cpExit();
    } catch (const EConvertError &e) {
        dialogs().message(MessageKind::Error, QString::fromStdString(e.what()));
        cp->setFocus();
        return;
    }
    kx::report::ReportDocument doc;
    escreveGuiaGrcs(doc, guia());
    doc.preview(QStringLiteral("GRCS - Guia de Recolhimento de Contribuição Sindical"));
}

void TRF_GRCS::Button9Click()
{
    kx::ui::ModuleRegistry::abre(QStringLiteral("TTF_Sindicato"), QStringLiteral("Cadastro Sindicato"), this);
}

void TRF_GRCS::EnderNetClick()
{
    kx::sys::openDocument(kx::KordexIni().grcsAddress());
}

void registraContribuicaoSindical()
{
    kx::ui::ModuleRegistry::registra(QStringLiteral("TRF_GRCS"), &kx::ui::abreFormulario<TRF_GRCS>);
}

} // namespace kx::taxes
