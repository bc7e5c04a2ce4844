#include "office/OU_IrFonte.h"

#include "common/NumberFormat.h"
#include "data/UDados.h"
#include "platform/report/ReportDocument.h"
#include "platform/sys/Clock.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/MaskedEdit.h"
#include "platform/ui/ModuleRegistry.h"
#include "platform/ui/Nomeado.h"
#include "taxes/AcrescimosLegais.h"
#include "taxes/ImpressaoDarf.h"

#include <QCheckBox>
#include <QDir>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QTableWidget>
#include <QVBoxLayout>

namespace kx::office {

using kx::ui::dialogs;
using kx::ui::MessageKind;
using kx::ui::nomeado;

namespace {

const QString FormatoData = QStringLiteral("dd/MM/yyyy");

QDate dataDe(const kx::ui::MaskedEdit *e)
{
    const QDate d = QDate::fromString(e->editText(), FormatoData);
    return d.isValid() && d.year() >= 1900 && d.year() <= 2099 ? d : QDate();
}

QTableWidget *tabela(QWidget *pai, const char *nome, const QStringList &titulos)
{
    auto *t = nomeado(new QTableWidget(0, titulos.size(), pai), nome);
    t->setHorizontalHeaderLabels(titulos);
    t->setSelectionBehavior(QAbstractItemView::SelectRows);
    t->setSelectionMode(QAbstractItemView::SingleSelection);
    t->setEditTriggers(QAbstractItemView::NoEditTriggers);
    t->horizontalHeader()->setStretchLastSection(true);
    return t;
}

void celula(QTableWidget *t, int linha, int coluna, const QString &texto)
{
    t->setItem(linha, coluna, new QTableWidgetItem(texto));
}

} // namespace

TOR_IrFonte::TOR_IrFonte(QWidget *parent)
    : kx::ui::Form(parent)
    , m_darf(*DM)
{
    setObjectName(QStringLiteral("OR_IrFonte"));
    setWindowTitle(QStringLiteral("Impressão da LISTA DE CONTRIBUIÇÕES"));
    auto *raiz = new QVBoxLayout(this);
    raiz->addWidget(new QLabel(QStringLiteral("Contribuições de IR na Fonte"), this));

    auto *periodo = nomeado(new QGroupBox(QStringLiteral(" Período "), this), "GroupBox1");
    auto *p = new QHBoxLayout(periodo);
    edtDatai = nomeado(new kx::ui::MaskedEdit(periodo), "edtDatai");
    edtDatai->setEditMask(QStringLiteral("!90/99/0000;1;_"));
    edtDataf = nomeado(new kx::ui::MaskedEdit(periodo), "edtDataf");
    edtDataf->setEditMask(QStringLiteral("!99/99/0000;1;_"));
    p->addWidget(edtDatai);
    p->addWidget(new QLabel(QStringLiteral("a"), periodo));
    p->addWidget(edtDataf);
    p->addStretch();
    raiz->addWidget(periodo);

    auto *grades = new QHBoxLayout;
    auto *g2 = nomeado(new QGroupBox(QStringLiteral(" Escolha a Contribuiçao p/ Imprimir "), this), "GroupBox2");
    auto *l2 = new QVBoxLayout(g2);
    DBGrid2 = tabela(g2, "DBGrid2", {QStringLiteral("COD_EMP"), QStringLiteral("Razao Social"), QStringLiteral("Total")});
    l2->addWidget(DBGrid2);
    auto *g3 = nomeado(new QGroupBox(QStringLiteral("Empregados"), this), "GroupBox3");
    auto *l3 = new QVBoxLayout(g3);
    DBGrid1 = tabela(g3, "DBGrid1",
                     {QStringLiteral("MAT"), QStringLiteral("EMPREGADO"), QStringLiteral("ADMISSAO"), QStringLiteral("CARGO"),
                      QStringLiteral("MÊS"), QStringLiteral("DATA_PG"), QStringLiteral("VALOR")});
    l3->addWidget(DBGrid1);
    grades->addWidget(g2, 1);
    grades->addWidget(g3, 1);
    raiz->addLayout(grades, 1);

    auto *caixas = new QGridLayout;
    auto caixa = [this, caixas](const char *nome, const QString &rotulo, int linha, int coluna) {
        auto *e = nomeado(new QLineEdit(QStringLiteral("   0,00"), this), nome);
        caixas->addWidget(new QLabel(rotulo, this), linha, coluna);
        caixas->addWidget(e, linha, coluna + 1);
        return e;
    };
    edtDepo = caixa("edtDepo", QStringLiteral("Valor do Depósito :"), 0, 0);
    edtMulta = caixa("edtMulta", QStringLiteral("MULTA -> (%) :"), 1, 0);
    edtJuros = caixa("edtJuros", QStringLiteral("JUROS->(%) :"), 2, 0);
    edtTotal = caixa("edtTotal", QStringLiteral("10 - Valor Total :"), 3, 0);
    edtVenc = nomeado(new kx::ui::MaskedEdit(this), "edtVenc");
    edtVenc->setEditMask(QStringLiteral("!99/99/0000;1;_"));
    caixas->addWidget(new QLabel(QStringLiteral("Vencimento :"), this), 0, 2);
    caixas->addWidget(edtVenc, 0, 3);
    edtRef = caixa("edtRef", QStringLiteral("Ref:"), 1, 2);
    edtRef->clear();
    edtObs = caixa("edtObs", QStringLiteral("Obs.:"), 2, 2);
    edtObs->clear();
    cbEnvia = nomeado(new QCheckBox(QStringLiteral("Enviar p/ E-mail ?"), this), "cbEnvia");
    caixas->addWidget(cbEnvia, 3, 2, 1, 2);
    raiz->addLayout(caixas);

    auto *botoes = new QHBoxLayout;
    BitBtn1 = nomeado(new QPushButton(QStringLiteral("&Impr DARF"), this), "BitBtn1");
    BtSair = nomeado(new QPushButton(QStringLiteral("&Sair"), this), "BtSair");
    for (auto *b : {BitBtn1, BtSair}) {
        b->setAutoDefault(false);
        botoes->addWidget(b);
    }
    raiz->addLayout(botoes);
    setCloseButton(BtSair);

    connect(edtDatai, &QLineEdit::editingFinished, this, &TOR_IrFonte::edtDataiExit);
    connect(edtDataf, &QLineEdit::editingFinished, this, &TOR_IrFonte::edtDatafExit);
    connect(DBGrid2, &QTableWidget::cellClicked, this, &TOR_IrFonte::escolhe);
    connect(DBGrid1, &QTableWidget::cellClicked, this, &TOR_IrFonte::escolhe);
    connect(BitBtn1, &QPushButton::clicked, this, &TOR_IrFonte::BitBtn1Click);
    connect(BtSair, &QPushButton::clicked, this, &QDialog::reject);
}

TOR_IrFonte::~TOR_IrFonte() = default;

void TOR_IrFonte::showEvent(QShowEvent *event)
{
    kx::ui::Form::showEvent(event);
    if (!m_mostrado) {
        m_mostrado = true;
        FormShow();
    }
}

void TOR_IrFonte::FormShow()
{
    edtDatai->setValue(DarfIrFonte::inicioProposto(kx::clock::today()).toString(FormatoData));
    edtDataiExit();
    edtDatai->setFocus();
}

void TOR_IrFonte::edtDataiExit()
{
    const QDate inicio = dataDe(edtDatai);
    if (!inicio.isValid())
        return;
    edtDataf->setValue(DarfIrFonte::fimDoPeriodo(inicio).toString(FormatoData));
}

void TOR_IrFonte::edtDatafExit()
{
    const QDate inicio = dataDe(edtDatai), fim = dataDe(edtDataf);
    if (!inicio.isValid() || !fim.isValid()) {
        dialogs().message(MessageKind::Error, QStringLiteral("'%1' não é uma data válida.")
                                                  .arg((inicio.isValid() ? edtDataf : edtDatai)->editText().trimmed()));
        return;
    }
    m_inicio = inicio;
    m_fim = fim;
    empresas = m_darf.empresas(inicio, fim);
    linhas = m_darf.linhas(inicio, fim);
    DBGrid2->setRowCount(empresas.size());
    for (int i = 0; i < empresas.size(); ++i) {
        const IrFonteEmpresa &e = empresas.at(i);
        celula(DBGrid2, i, 0, QString::number(e.codEmp));
        celula(DBGrid2, i, 1, e.razaoSocial);
        celula(DBGrid2, i, 2, FloatToStr(e.total));
    }
    DBGrid1->setRowCount(linhas.size());
    for (int i = 0; i < linhas.size(); ++i) {
        const IrFonteLinha &l = linhas.at(i);
        const QStringList v{l.mat, l.empregado, l.admissao.toString(FormatoData), l.cargo, l.datap.toString(FormatoData),
                            l.gpsp.toString(FormatoData), FloatToStr(l.valor)};
        for (int c = 0; c < v.size(); ++c)
            celula(DBGrid1, i, c, v.at(c));
    }
    if (!empresas.isEmpty())
        DBGrid2->selectRow(0);
    venceEm(fim);
}

void TOR_IrFonte::venceEm(const QDate &fim)
{
    const std::optional<int> dia = m_darf.diaVencimento();
    if (!dia)
        return;
    const QDate venc = DarfIrFonte::vencimento(fim, *dia, kx::taxes::Feriados::carrega(DM->DB_Main, DM->Tran_Main));
    edtVenc->setValue(venc.toString(FormatoData));
}

int TOR_IrFonte::atual() const
{
    const int linha = DBGrid2->currentRow();
    return linha >= 0 && linha < empresas.size() ? linha : (empresas.isEmpty() ? -1 : 0);
}

void TOR_IrFonte::escolhe()
{
    const int i = atual();
    if (i < 0)
        return;
    const QString total = FloatToStr(empresas.at(i).total);
    edtDepo->setText(total);
    edtTotal->setText(total);
    const QDate fim = dataDe(edtDataf);
    if (fim.isValid())
        venceEm(fim);
}

std::optional<kx::taxes::DadosDarf> TOR_IrFonte::dados() const
{
    kx::taxes::DadosDarf d;
    const int i = atual();
    if (i >= 0) {
        d.razaoSocial = empresas.at(i).razaoSocial;
        d.telefones = empresas.at(i).telefones;
        d.cpfCnpj = empresas.at(i).cpfCnpj;
    }
    d.periodo = m_fim;
    d.codDarf = CodigoIrFonte;
    d.referencia = edtRef->text().trimmed();
    d.vencimento = edtVenc->editText();
    d.observacao = edtObs->text().trimmed();
    const auto valor = [](const QLineEdit *e, qint64 &destino) {
        const std::optional<double> v = valorDigitado(e->text());
        if (!v) {
            dialogs().message(MessageKind::Error,
                              QStringLiteral("'%1' não é um valor válido.").arg(e->text().trimmed()));
            return false;
        }
        destino = qRound64(*v * 10000);
        return true;
    };
    if (!valor(edtDepo, d.imposto) || !valor(edtMulta, d.multa) || !valor(edtJuros, d.juros) || !valor(edtTotal, d.total))
        return std::nullopt;
    return d;
}

void TOR_IrFonte::BitBtn1Click()
{
    const std::optional<kx::taxes::DadosDarf> d = dados();
    if (!d)
        return;
    kx::report::ReportDocument RLReport1;
    kx::taxes::montaDarfA4(RLReport1, *d, kx::taxes::armasDarf());
    RLReport1.preview(QStringLiteral("Impressão do DARF"));
    if (!cbEnvia->isChecked())
        return;
    QString arquivo;
    try {
        arquivo = kx::report::saveAsPdf(RLReport1, QDir(QDir::homePath()).filePath(QStringLiteral("DARF.PDF")),
                                        QStringLiteral("Arquivo PDF|*.PDF"), QStringLiteral("DARF"));
    } catch (const kx::report::ReportError &e) {
        dialogs().message(MessageKind::Error, e.message());
        return;
    }
    if (arquivo.isEmpty())
        return;
    kx::ui::ModuleRegistry::abre(QStringLiteral("TFrmEmail"), QStringLiteral("E-mail"), this, 0,
                                 {{QStringLiteral("anexos"), QStringList{arquivo}}});
    cbEnvia->setChecked(false);
}

void registraIrFonte()
{
    kx::ui::ModuleRegistry::registra(QStringLiteral("TOR_IrFonte"), &kx::ui::abreFormulario<TOR_IrFonte>);
}

} // namespace kx::office
