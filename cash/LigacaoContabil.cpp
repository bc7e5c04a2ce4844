#include "cash/LigacaoContabil.h"

#include "cash/CashRegisters.h"
#include "cash/XU_PlanoConta.h"
#include "data/ContaContabilBusca.h"
#include "data/LiteralSearch.h"
#include "data/UDados.h"
#include "platform/db/Dataset.h"
#include "platform/db/Field.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/MaskedEdit.h"
#include "platform/ui/ModuleRegistry.h"
#include "registers/BarraRegistro.h"

#include <QFocusEvent>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

namespace kx::cash {

const QString LigacaoContabil::MsgGrauMaior =
    QStringLiteral("Só pode fazer escolher conta de maior grau, escolha outra conta e depois retorne.");

namespace {

QString textoCampo(Dataset *ds, const char *coluna)
{
    return ds->field(QString::fromLatin1(coluna))->asString().trimmed();
}

// The chooser over CS_Plano as it stands; true when it ends on a row.
bool chooserRows(QWidget *form)
{
    kx::ui::ModuleRegistry::abreSeRegistrado(QStringLiteral("TCF_PlanoConta"), form, 4);
    return DM->CS_Plano->isOpen() && DM->CS_Plano->hasCurrentRow();
}

} // namespace

LigacaoContabil::LigacaoContabil(QWidget *form, QFormLayout *campos, const QString &rotulo, const char *nomeEdit,
                                 const char *nomeBotao, const char *nomeTitulo, std::function<int()> grauMaximo)
    : QObject(form)
    , m_form(form)
    , m_grauMaximo(std::move(grauMaximo))
{
    QWidget *pai = campos->parentWidget();
    campos->addRow(rotulo, new QLabel(QStringLiteral("Código Reduzido ou N° da Conta  ou qualquer parte da "
                                                     "Descrição    "),
                                      pai));
    auto *linha = new QHBoxLayout;
    edit = new kx::ui::MaskedEdit(pai);
    edit->setObjectName(QLatin1String(nomeEdit));
    edit->installEventFilter(this);
    new kx::ui::SearchMaskFilter(edit, [] {
        Dataset *e = DM->OS_Empresas;
        auto sim = [e](const char *c) { return textoCampo(e, c) == QLatin1String("S"); };
        return kx::data::accountSearchMask(textoCampo(e, "MASCARA"), sim("MDVCONTA"), sim("MCRED"), sim("MDVREDUZ"));
    });
    botao = new QPushButton(QStringLiteral("..."), pai);
    botao->setObjectName(QLatin1String(nomeBotao));
    botao->setAutoDefault(false);
    titulo = new QLabel(QStringLiteral("..."), pai);
    titulo->setObjectName(QLatin1String(nomeTitulo));
    linha->addWidget(edit);
    linha->addWidget(botao);
    linha->addWidget(titulo, 1);
    campos->addRow(QString(), linha);
    connect(botao, &QPushButton::clicked, this, &LigacaoContabil::escolhe);
}

void LigacaoContabil::mostra(const QString &conta, const QString &tituloConta)
{
    m_conta = conta;
    m_titulo = tituloConta;
    titulo->setText(tituloConta.isEmpty() ? QStringLiteral("...") : tituloConta);
}

bool LigacaoContabil::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == edit && event->type() == QEvent::FocusOut && !m_saindo) {
        const auto reason = static_cast<QFocusEvent *>(event)->reason();
        if (reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason) {
            m_saindo = true;
            sai();
            m_saindo = false;
        }
    }
    return QObject::eventFilter(watched, event);
}

void LigacaoContabil::sai()
{
    const QString texto = edit->text().trimmed();
    if (edit->value().trimmed().isEmpty() || texto.isEmpty())
        return;
    Dataset *plano = DM->CS_Plano;
    const int empresa = empresaDeTrabalho();
    const int grau = m_grauMaximo();
    const bool porReduzido = textoCampo(DM->OS_Empresas, "MCRED") == QLatin1String("S");
    if (!kx::registers::BarraRegistro::executa([&] {
            kx::data::reabre(plano, kx::data::accountSearchQuery(empresa, texto, porReduzido));
            while (!plano->eof() && plano->field(QStringLiteral("GRAU"))->asInteger() < grau)
                plano->next();
            if (plano->eof()) {
                kx::ui::dialogs().message(kx::ui::MessageKind::Warning, kx::data::MsgNadaEncontrado);
                kx::data::reabre(plano, planoContabil(empresa));
                plano->first();
            }
        }))
        return;
    const bool aceita = chooserRows(m_form) && plano->field(QStringLiteral("GRAU"))->asInteger() == grau;
    if (aceita)
        mostra(textoCampo(plano, "N_CONTA"), textoCampo(plano, "TITULO"));
    else
        kx::ui::dialogs().message(kx::ui::MessageKind::Warning, MsgGrauMaior);
    kx::registers::BarraRegistro::executa([&] { kx::data::reabre(plano, planoContabil(empresa)); });
    if (!aceita)
        edit->setFocus();
    else if (proximo)
        proximo->setFocus();
}

void LigacaoContabil::escolhe()
{
    if (chooserRows(m_form))
        mostra(textoCampo(DM->CS_Plano, "N_CONTA"), textoCampo(DM->CS_Plano, "TITULO"));
}

} // namespace kx::cash
