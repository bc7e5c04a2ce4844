#include "registers/TU_Faltasi.h"

#include "data/UDados.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
kx::registers::TabelaCodigo descricao()
{
    kx::registers::TabelaCodigo t;
    t.objeto = QStringLiteral("TF_Faltasi");
    t.titulo = QStringLiteral("Tabela de Faltas nas Férias");
    t.dataset = [] { return DM->TS_Faltasi; };
    t.colunas = {{QStringLiteral("FAI"), QStringLiteral("De")}, {QStringLiteral("FAS"), QStringLiteral("Até")}};
    for (int i = 1; i <= 12; ++i)
        t.colunas.append({QStringLiteral("DI%1").arg(i), QStringLiteral("%1/12").arg(i, 2, 10, QLatin1Char('0'))});
    t.navegador = false;
    return t;
}
} // namespace

TTF_Faltasi::TTF_Faltasi(QWidget *parent)
    : kx::registers::TabelaCodigoForm(descricao(), parent)
{
    Label1 = new QLabel(QStringLiteral("Tabela de Férias em Função do Número de Faltas não Justificadas"), this);
    layoutPrincipal()->insertWidget(0, Label1);
    btnFec = new QPushButton(QStringLiteral("&Fechar"), this);
    layoutPrincipal()->insertWidget(1, btnFec);
    connect(btnFec, &QPushButton::clicked, this, &QDialog::accept);
    DBGrid1->setEditable(false);
    // Enter moves like Tab instead of choosing.
    connect(DBGrid1, &kx::ui::DataGrid::enterPressed, DBGrid1, &kx::ui::DataGrid::moveToNextColumn);
    const QStringList notas = {
        QStringLiteral("Acima de 32 faltas o empregado perde o direito a férias"),
        QStringLiteral("Legislação Base: CLT - Consolidação das Leis do Trabalho"),
        QStringLiteral("Valor BC = ((Salario Base+Médias) / 30) * Dias da Proporcionalidade"),
        QStringLiteral("Resultado = Valor BC + (Valor BC / 3)"),
        QStringLiteral("Art. 130 - Após cada período de 12 (doze) meses de vigência do contrato de trabalho, o "
                       "empregado terá direito a férias, na seguinte proporção:\n"
                       "I - 30 (trinta) dias corridos, quando não houver faltado ao serviço mais de 5 (cinco) vezes;\n"
                       "II - 24 (vinte e quatro) dias corridos, quando houver tido de 6 (seis) a 14 (quatorze) faltas;\n"
                       "III - 18 (dezoito) dias corridos, quando houver tido de 15 (quinze) a 23 (vinte e três) faltas;\n"
                       "IV - 12 (doze) dias corridos, quando houver tido de 24 (vinte e quatro) a 32 (trinta e duas) "
                       "faltas.")};
    for (const QString &n : notas) {
        auto *l = new QLabel(n, this);
        l->setWordWrap(true);
        layoutPrincipal()->addWidget(l);
    }
    onKey(Qt::Key_Escape, [this] { accept(); });
}
