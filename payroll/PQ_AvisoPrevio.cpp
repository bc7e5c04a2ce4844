#include "payroll/PQ_AvisoPrevio.h"

#include "common/DateRoutines.h"
#include "data/UDados.h"
#include "payroll/CalculationState.h"
#include "payroll/PersonnelWidgets.h"
#include "payroll/RecordPages.h"
#include "platform/db/Dataset.h"
#include "platform/sys/Clock.h"
#include "platform/ui/DataChoice.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/MaskedEdit.h"
#include "platform/ui/ModuleRegistry.h"
#include "platform/ui/Nomeado.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>


using kx::ui::dialogs;
using kx::ui::MessageKind;
using kx::ui::nomeado;

namespace kx::payroll {

namespace {

bool temLinhaAviso(Dataset *ds)
{
    return ds->isOpen() && ds->hasCurrentRow();
}

QString textoAviso(Dataset *ds, const char *coluna)
{
    return textoDoCampo(ds, coluna, false);
}

} // namespace

void registraAvisoPrevio()
{
    kx::ui::ModuleRegistry::registra(QStringLiteral("TPR_AvisoPrevio"), &kx::ui::abreFormulario<TPR_AvisoPrevio>);
}

TPR_AvisoPrevio::TPR_AvisoPrevio(QWidget *parent)
    : kx::ui::Form(parent)
{
    setObjectName(QStringLiteral("PR_AvisoPrevio"));
    setWindowTitle(QStringLiteral("Aviso Prévio"));
    auto *layout = new QVBoxLayout(this);
    auto *titulo = new QLabel(QStringLiteral("Impressão do Aviso Prévio"), this);
    titulo->setAlignment(Qt::AlignCenter);
    QFont f = titulo->font();
    f.setBold(true);
    titulo->setFont(f);
    layout->addWidget(titulo);

    layout->addLayout(montaCabecalhoEmpregado(this, lblMat, lblCargo, lblEmpregado, lblAdmissao));

    RadioGroup1 = nomeado(new kx::ui::RadioGroup(QStringLiteral(" Tipo de Aviso "),
                                                 {QStringLiteral("Indenizado pela Empresa"), QStringLiteral("Trabalhado"),
                                                  QStringLiteral("Descontado do Empregado")},
                                                 this),
                          "RadioGroup1");
    RadioGroup1->setColumns(3);
    layout->addWidget(RadioGroup1);

    GroupBox1 = nomeado(new QGroupBox(QStringLiteral("Datas do Aviso"), this), "GroupBox1");
    auto *datas = new QFormLayout(GroupBox1);
    datas->addRow(new QLabel(QStringLiteral("Projeta Aviso Trabalhado (Mudar Parâmetros)"), GroupBox1));
    auto dataEdit = [this](const char *nome) { return editData(GroupBox1, nome); };
    edtDataAviso = dataEdit("edtDataAviso");
    edtDataInicioAviso = dataEdit("edtDataInicioAviso");
    edtQtdDias = nomeado(new QLineEdit(GroupBox1), "edtQtdDias");
    edtQtdDias->setReadOnly(true);
    edtQtdDias->setFocusPolicy(Qt::NoFocus);
    edtQtdDias->setMaximumWidth(60);
    edtFinalAviso = dataEdit("edtFinalAviso");
    edtDataAcerto = dataEdit("edtDataAcerto");
    datas->addRow(QStringLiteral("Data do Aviso...............:"), edtDataAviso);
    datas->addRow(QStringLiteral("Data do Início do aviso :"), edtDataInicioAviso);
    datas->addRow(QStringLiteral("Quantidade de Dias de Aviso :"), edtQtdDias);
    datas->addRow(QStringLiteral("Data Final do Aviso..............................................................:"),
                  edtFinalAviso);
    datas->addRow(QStringLiteral("Data de Comparecimento para Acerto.................................:"), edtDataAcerto);
    layout->addWidget(GroupBox1);

    layout->addWidget(new QLabel(QStringLiteral("SINDICATO E LOCAL DO SINDICATO OU MINISTÉRIO DO TRABALHO:"), this));
    edtSindicato = nomeado(new QLineEdit(this), "edtSindicato");
    edtLocal = nomeado(new QLineEdit(this), "edtLocal");
    layout->addWidget(edtSindicato);
    layout->addWidget(edtLocal);

    auto *botoes = new QHBoxLayout;
    layout->addLayout(botoes);
    BitBtn1 = nomeado(new QPushButton(QStringLiteral("&Imprimir / Visualisar"), this), "BitBtn1");
    BitBtn2 = nomeado(new QPushButton(QStringLiteral("Sair e Gravar (E-Social(S-2250))"), this), "BitBtn2");
    BtSair1 = nomeado(new QPushButton(QStringLiteral("&Sair sem Gravar"), this), "BtSair1");
    for (QPushButton *b : {BitBtn1, BitBtn2, BtSair1})
        botoes->addWidget(b);
    setCloseButton(BtSair1);

    connect(RadioGroup1, &kx::ui::RadioGroup::itemClicked, this, [this] { RadioGroup1Click(); });
    aoSair(edtDataAviso, [this] { geradata(); });
    aoSair(edtFinalAviso, [this] { edtFinalAvisoExit(); });
    connect(BitBtn1, &QPushButton::clicked, this, &TPR_AvisoPrevio::BitBtn1Click);
    connect(BitBtn2, &QPushButton::clicked, this, &TPR_AvisoPrevio::BitBtn2Click);
    connect(BtSair1, &QPushButton::clicked, this, &QDialog::reject);
}

TPR_AvisoPrevio::~TPR_AvisoPrevio() = default;

void TPR_AvisoPrevio::showEvent(QShowEvent *event)
{
    kx::ui::Form::showEvent(event);
    if (!m_mostrado) {
        m_mostrado = true;
        FormShow();
    }
}

ItemAviso TPR_AvisoPrevio::item() const
{
    const int i = RadioGroup1->itemIndex();
    return i >= 0 && i <= 2 ? ItemAviso(i) : ItemAviso::Nenhum;
}

std::optional<QDate> TPR_AvisoPrevio::dataDe(kx::ui::MaskedEdit *e, bool vaziaValida)
{
    if (e->isBlank() && vaziaValida)
        return QDate();
    try {
        return StrToDate(dataComoDigitada(e).trimmed());
    } catch (const EConvertError &erro) {
        dialogs().message(MessageKind::Error, QString::fromUtf8(erro.what()));
        return std::nullopt;
    }
}

void TPR_AvisoPrevio::FormShow()
{
    Dataset *folha = DM->PS_Folha;
    Dataset *empresa = DM->OS_Empresas;
    m_empregado = textoAviso(folha, "EMPREGADO").trimmed();
    m_admissao = dataDoCampo(folha, "ADMISSAO");
    m_demissao = dataDoCampo(folha, "DEMISSAO");
    m_causa = textoAviso(folha, "CAUSA");
    m_anoAviso = textoAviso(DM->OS_Variavel, "ANO_AVISO").trimmed() == QLatin1String("S");
    mostraCabecalhoEmpregado(folha, lblMat, lblCargo, lblEmpregado, lblAdmissao);

    const QString aviso = textoAviso(folha, "AVISO");
    if (!aviso.trimmed().isEmpty()) {
        GroupBox1->show();
        const QDate dtaviso = dataDoCampo(folha, "DTAVISO");
        if (dtaviso.isValid())
            edtDataAviso->setValue(textoDeData(dtaviso));
        RadioGroup1->setItemIndex(int(itemDoAviso(aviso)));
        geradata();
    } else {
        GroupBox1->hide();
        const QDate hoje = kx::clock::today();
        edtDataAviso->setValue(textoDeData(hoje));
        edtDataInicioAviso->setValue(textoDeData(hoje.addDays(1)));
    }
    if (!edtDataAcerto->isBlank()) {
        const QDate acerto = QDate::fromString(edtDataAcerto->value(), QStringLiteral("dd/MM/yyyy"));
        const LocalAcerto l =
            localAcerto(m_admissao, acerto, textoAviso(folha, "SINDICALIZADO").trimmed() == QLatin1String("S"),
                        buscaSindicato(DM->DB_Main, DM->Tran_Main, textoAviso(folha, "CDSIND")),
                        textoAviso(empresa, "RAZAO_SOCIAL"));
        edtSindicato->setText(l.linha1);
        edtLocal->setText(l.linha2);
    }
    geradata();
}

bool TPR_AvisoPrevio::geradata()
{
    if (edtDataAviso->isBlank()) {
        // no notice: storing it so clears the employee's notice
        edtDataInicioAviso->setValue(QString());
        return false;
    }
    const std::optional<QDate> aviso = dataDe(edtDataAviso, false);
    if (!aviso)
        return false;
    edtFinalAviso->setReadOnly(item() != ItemAviso::Trabalhado);
    const DatasAviso d = DatasAviso::geradata({m_admissao, m_demissao, m_causa, *aviso, item(), m_anoAviso});
    edtDataInicioAviso->setValue(textoDeData(d.inicio));
    edtFinalAviso->setValue(textoDeData(d.fim));
    edtQtdDias->setText(QString::number(d.dias));
    edtDataAcerto->setValue(textoDeData(d.acerto));
    edtSindicato->setFocus();
    return true;
}

void TPR_AvisoPrevio::RadioGroup1Click()
{
    GroupBox1->show();
    geradata();
}

void TPR_AvisoPrevio::edtFinalAvisoExit()
{
    if (edtDataAcerto->isBlank())
        return;
    if (const std::optional<QDate> acerto = dataDe(edtDataAcerto, false))
        edtDataAcerto->setValue(textoDeData(recuaFimDeSemana(*acerto)));
}

void TPR_AvisoPrevio::BitBtn1Click()
{
    DadosAvisoPrevio d;
    // every date of the letter must read before anything is shown
    for (kx::ui::MaskedEdit *e : {edtDataAviso, edtDataInicioAviso, edtFinalAviso, edtDataAcerto})
        if (!dataDe(e, false))
            return;
    d.item = item();
    d.empregado = m_empregado;
    Dataset *empresa = DM->OS_Empresas;
    d.razaoSocial = textoAviso(empresa, "RAZAO_SOCIAL").trimmed();
    d.cidade = textoAviso(empresa, "CIDADE");
    d.estado = textoAviso(empresa, "ESTADO");
    d.admissao = m_admissao;
    d.aviso = *dataDe(edtDataAviso, false);
    d.inicio = *dataDe(edtDataInicioAviso, false);
    d.acerto = *dataDe(edtDataAcerto, false);
    d.inicioDigitado = dataComoDigitada(edtDataInicioAviso);
    d.fimDigitado = dataComoDigitada(edtFinalAviso);
    d.local = {edtSindicato->text(), edtLocal->text()};
    m_documento = documentoAvisoPrevio(d);
    m_documento.preview(QStringLiteral("Aviso Prévio"));
}

void TPR_AvisoPrevio::BitBtn2Click()
{
    const std::optional<QDate> aviso = dataDe(edtDataAviso, true);
    if (!aviso)
        return; // an invalid date is never stored
    if (!temLinhaAviso(DM->PS_Folha))
        return;
    if (gravaComAviso([&] { gravaAvisoPrevio(DM->PS_Folha, DM->Tran_Main, item(), *aviso); }))
        accept();
}

} // namespace kx::payroll
