#include "office/RequerimentoLivros.h"

#include "common/DateRoutines.h"
#include "common/TextRoutines.h"
#include "platform/print/TextPrintJob.h"
#include "platform/ui/BoxCheck.h"

namespace kx::office {

void RequerimentoLivros::escreve(kx::print::TextPrintJob &job) const
{
    job.setLinesPerPage(88);
    job.setColumns(96);
    job.setLinesPerInch(8);
    job.setCharsPerInch(12);
    job.setFoldAccents(true);
    job.open();
    const QString margem(11, QLatin1Char(' '));
    auto em = [&](int linha, const QString &texto) { job.print(linha, 1, margem + texto); };
    auto t = [](const QString &s) { return s.trimmed(); };

    em(5, QStringLiteral("      Agencia da Fazenda do Municipio da(e) ") + t(cidade) + QStringLiteral(" do Estado do ES."));
    em(9, QStringLiteral("      A empresa, ") + t(razaoSocial) + QLatin1Char(','));
    em(11, QStringLiteral("sito a ") + t(endereco) + QStringLiteral(", ") + t(numero) + QLatin1Char(' ') + t(complemento)
               + QStringLiteral(", ") + t(bairro) + QStringLiteral(", ") + t(cidade) + QStringLiteral(", ") + t(estado)
               + QLatin1Char(','));
    em(13, QStringLiteral("registrado no CNPJ N°: ") + t(cpfCnpj) + QStringLiteral(" e Insc. Est. N° ") + t(inscricaoEstadual));
    em(15, QStringLiteral("vem atraves deste instrumento requerer o registro  dos  Livros  Fiscais  de"));
    em(17, QStringLiteral("numero de ordem ") + t(ordem) + QStringLiteral(" abaixo relacionados:"));

    static const char *const Livros[] = {"     01 Livro de Entradas de Mercadorias, contendo 50 folhas",
                                         "     01 Livro de Saidas de Mercadorias, contendo 50 folhas",
                                         "     01 Livro de Apuracao de ICM, contendo 50 folhas",
                                         "     01 Livro de Registro de Inventario, contendo 50 folhas"};
    int linha = 19;
    for (int i = 0; i < 6; ++i) {
        if (!livros[size_t(i)])
            continue;
        if (i < 4) {
            em(linha++, QString::fromLatin1(Livros[i]));
        } else if (i == 4) {
            em(linha++, QStringLiteral("     01 Livro de Utilizacao dos Livros Fiscais e Termo"));
            em(linha++, QStringLiteral("        de Ocorrecias, contendo 50 folhas"));
        } else {
            em(linha++, QStringLiteral("     01 Livro de Registro de Caixa, contendo ") + t(paginasCaixa) + QStringLiteral(" folhas"));
        }
        ++linha; // the empty line after each entry
    }
    const int e = linha;
    const QDate dia = kx::ui::typedDate(data);
    em(e + 5, QStringLiteral("      Nestes Termos;"));
    em(e + 8, QStringLiteral("      Pede Deferimento"));
    em(e + 12, QString(20, QLatin1Char(' ')) + t(cidade) + QStringLiteral(" - ") + t(estado) + QStringLiteral(", ")
                   + data.left(2) + QStringLiteral(" de ") + MostraMes(dia) + QStringLiteral(" de ") + data.mid(6, 4));
    job.print(e + 18, 1, QString(30, QLatin1Char(' ')) + QString(40, QLatin1Char('-')));
    job.print(e + 19, 1, QString(35, QLatin1Char(' ')) + TextoImpressora(t(razaoSocial)).leftJustified(44, QLatin1Char(' '), true));
}

} // namespace kx::office
