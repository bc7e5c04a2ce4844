#include "payroll/ResignationLetter.h"

#include "common/DateRoutines.h"
#include "common/TextRoutines.h"
#include "platform/print/TextPrintJob.h"

#include <QStringList>

#include <algorithm>

namespace kx::payroll {

namespace {

constexpr int Margem = 11;     // ten blanks before the box
constexpr int LinhaCorte = 44; // the middle of the page

// A line of the box: the text padded or cut to 82 columns, then its right
// side.
QString caixa(const QString &texto)
{
    return AlinhaEsq(texto, 82) + QLatin1Char('|');
}

const QString Vazia = caixa(QStringLiteral("|"));
const QString Regua = QLatin1Char('|') + QString(81, QLatin1Char('-')) + QLatin1Char('|');
const QString Borda = QString(83, QLatin1Char('='));
const QString Assinatura =
    QStringLiteral("|                                    -------------------------------------------- |");
const QString Recuo = QStringLiteral("|                                    ");

QStringList linhasCarta(const PedidoDemissao &p, const EmpregadoCarta &e)
{
    const QString razao = p.razaoSocial.trimmed();
    const QString empregado = e.empregado.trimmed();
    QStringList l = {
        Borda,
        caixa(QStringLiteral("| P E D I D O   D E   D E M I S S A O               ")),
        Regua,
        Vazia,
        caixa(QStringLiteral("| Ilmo.(s) Sr(s)  ") + razao),
        Vazia,
        caixa(QStringLiteral("| PREZADOS SENHORES ")),
        Vazia,
        QStringLiteral("|      Pela presente, com base no art. 478 da CLT, solicito V.Sas que me concedam |"),
        caixa(QStringLiteral("| demissao do cargo que ocupo nesta empresa desde ") + DataPorExtenso(e.admissao)
              + QLatin1Char('.')),
        caixa(QStringLiteral("| exercendo o cargo de ") + e.cargo.trimmed()),
        caixa(QStringLiteral("|      A partir de ") + DataPorExtenso(p.data)
              + QStringLiteral(" deixarei de prestar servicos a esta")),
        caixa(QStringLiteral("| empresa.")),
    };
    if (p.trabalhado)
        l << caixa(QStringLiteral("|      Trabalharei de Aviso, com inicio em ") + p.dataDigitada
                   + QStringLiteral(" e termino em ") + p.finalDigitado + QLatin1Char('.'));
    else
        l << QStringLiteral("|      Solicito dispensa  do  Aviso  Previo,  conforme  acordo  entre  as  partes |")
          << caixa(QStringLiteral("| assinado abaixo. "));
    l << Vazia << caixa(QStringLiteral("| Antecipadamente grato(a) pela atencao, subscrevo-me. ")) << Vazia
      << caixa(QStringLiteral("|               Atenciosamente ")) << Vazia << Assinatura << caixa(Recuo + empregado)
      << Regua << caixa(QStringLiteral("| Ciente em : ") + DataPorExtenso(p.data)) << Vazia << Assinatura
      << caixa(Recuo + razao) << Regua;
    if (!p.trabalhado)
        l << caixa(QStringLiteral("|               A C O R D O   E N T R E   A S   P A R T E S "))
          << QStringLiteral("|      Por ter sido ajustado entre as partes  a  dispensa  do  cumprimento  deste |")
          << caixa(QStringLiteral("| Aviso, assinam abaixo: ")) << Vazia << caixa(QStringLiteral("| DE ACORDO "))
          << Assinatura << caixa(Recuo + empregado) << Vazia << Assinatura << caixa(Recuo + razao);
    l << Borda;
    return l;
}

} // namespace

void preparaPedidoDemissao(kx::print::TextPrintJob &job)
{
    job.setLinesPerPage(88);
    job.setColumns(96);
    job.setCharsPerInch(12);
    job.setLinesPerInch(8);
    job.setFoldAccents(true);
    job.setTitle(QStringLiteral("Pedido de Demissão"));
}

void escrevePedidoDemissao(kx::print::TextPrintJob &job, const PedidoDemissao &p,
                           const QList<EmpregadoCarta> &empregados)
{
    const bool corte = p.vias == 2 || p.vias == 4;
    int linha = 1;
    int naPagina = 0;
    bool pendente = false; // a second letter closed the page: the next one starts a new page
    for (const EmpregadoCarta &e : empregados) {
        for (int via = 0; via < p.vias; ++via) {
            if (pendente) {
                job.newPage();
                pendente = false;
            }
            ++naPagina;
            ++linha;
            for (const QString &l : linhasCarta(p, e))
                job.print(linha++, Margem, l);
            if (naPagina == 1) {
                linha = std::max(linha, LinhaCorte);
                if (corte)
                    job.print(linha, Margem,
                              QLatin1Char('>') + QStringLiteral(" -").repeated(40) + QStringLiteral(" <"));
                linha += 3;
            } else {
                linha = 1;
                naPagina = 0;
                pendente = true;
            }
        }
    }
}

} // namespace kx::payroll
