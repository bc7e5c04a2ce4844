#include "services/RelatoriosServico.h"

#include "common/DateRoutines.h"
#include "common/NumberFormat.h"
#include "common/TextRoutines.h"
#include "platform/print/Printer.h"
#include "platform/print/TextPageLayout.h"
#include "platform/print/TextPrintJob.h"

namespace kx::services {

namespace {

const QString MargemRelatorio = QStringLiteral("     ");

QString dataTexto(const QDate &d)
{
    return d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy")) : QString();
}

// Filled with blanks or cut to n characters.
QString ajustaRelatorio(const QString &t, int n)
{
    return t.leftJustified(n, QLatin1Char(' '), true);
}

QString valor14Relatorio(double v)
{
    return NumberField(v, 12, 14);
}

QString valor10(double v)
{
    return NumberField(v, 8, 10);
}

// The pages of the form's print components: the list's at 88 lines and 160
// columns, the others at 66 lines and 96 columns.
void geometria(kx::print::TextPrintJob &job, bool larga, const QString &titulo)
{
    job.setLinesPerPage(larga ? 88 : 66);
    job.setColumns(larga ? 160 : 96);
    job.setLinesPerInch(larga ? 8 : 6);
    job.setCharsPerInch(larga ? 20 : 12);
    job.setTitle(titulo);
}

} // namespace

void escreveEmpresa(kx::print::TextPrintJob &job, const EmpresaRelatorio &e)
{
    job.print(6, 1, MargemRelatorio + QStringLiteral("Empresa.: ") + QString::number(e.codEmp) + QStringLiteral(" - ")
                        + e.razaoSocial);
    job.print(7, 1, MargemRelatorio + QStringLiteral("                       CNPJ: ") + e.cpfCnpj
                        + QStringLiteral("       INSCRICAO MUNICIPAL: ") + e.inscricaoMunicipal);
    job.print(9, 1, MargemRelatorio + QStringLiteral("Endereco: ") + e.endereco.trimmed() + QStringLiteral(", ")
                        + e.numero.trimmed() + QStringLiteral(" - ") + e.complemento.trimmed() + QStringLiteral(" - ")
                        + e.bairro.left(33).trimmed());
    job.print(10, 1, MargemRelatorio + Espacos(10) + e.cidade.left(23).trimmed() + QStringLiteral(" - ")
                         + e.estado.left(14).trimmed() + QStringLiteral(" - ") + e.cep.left(10).trimmed());
}

bool epsonNaNota(const QString &impressora)
{
    return kx::print::isEpsonPrinter(impressora);
}

void escreveListaNotas(kx::print::TextPrintJob &job, const std::vector<LinhaServico> &notas,
                       const EmpresaRelatorio &e, const QString &inicio, const Tomadores &tomadores)
{
    geometria(job, true, QStringLiteral("Lista de Notas Lançadas"));
    kx::print::TextPageLayout pagina(job);
    pagina.setTopLine(3);
    pagina.setHeader([&](kx::print::TextPageLayout &p) {
        job.print(3, 1,
                  MargemRelatorio + QStringLiteral("LISTA DAS NOTAS LANÇADAS NO LIVRO DE ISS             Mes: ") + inicio
                      + QStringLiteral("           Pagina: ") + p.pageNumber(4));
        escreveEmpresa(job, e);
        job.print(12, 1, MargemRelatorio + Replica(QLatin1Char('-'), 145));
        job.print(13, 1,
                  MargemRelatorio
                      + QStringLiteral("   DATA     NOTA         VALOR          VALORBC        ISS ISS-RETIDO   "
                                       "IRPJ-RET    IMP.ANT CD.IR         BCIMP TOMADOR   VL RET.INSS  OBS "));
        p.setLine(14);
    });
    pagina.start();

    double tValor = 0, tBc = 0, tIss = 0, tIssR = 0, tIrpj = 0, tIra = 0, tBcimp = 0, tRti = 0;
    // An amount above zero is printed and counted; otherwise its column stays blank.
    auto quantia = [&](int linha, int coluna, double v, double &total, bool largo) {
        if (!(v > 0))
            return;
        job.print(linha, coluna, largo ? valor14Relatorio(v) : valor10(v));
        total += v;
    };
    bool primeira = true;
    for (const LinhaServico &n : notas) {
        if (!primeira)
            pagina.skip();
        primeira = false;
        const int lin = pagina.line();
        job.print(lin, 6, dataTexto(n.data));
        job.print(lin, 17, n.nota);
        quantia(lin, 24, n.valor, tValor, true);
        quantia(lin, 39, n.valorbc, tBc, true);
        quantia(lin, 54, n.iss, tIss, false);
        quantia(lin, 65, n.issRetido, tIssR, false);
        quantia(lin, 76, n.valord, tIrpj, false);
        quantia(lin, 87, n.valorIra, tIra, false);
        if (!n.codIr.isEmpty())
            job.print(lin, 98, n.codIr);
        quantia(lin, 103, n.bcimp, tBcimp, true);
        if (!n.codTomador.isEmpty())
            job.print(lin, 118, n.codTomador);
        quantia(lin, 129, n.valorRti, tRti, false);
        if (!n.obs.isEmpty())
            job.print(lin, 140, n.obs);
        if (n.valorRti > 0) {
            pagina.skip();
            const auto t = tomadores.constFind(n.codTomador.trimmed());
            if (t != tomadores.cend())
                job.print(pagina.line(), 65,
                          QStringLiteral("TOMADOR-> Razão Social:") + t->razaoSocial.trimmed()
                              + QStringLiteral("  CNPJ/CEI:") + t->ceiCnpj.trimmed());
            pagina.skip();
        }
        if (pagina.line() > 83)
            pagina.newPage(); // the head leaves the counter on line 14
    }
    if (!primeira)
        pagina.skip();
    int lin = pagina.line();
    job.print(lin, 1, MargemRelatorio + Replica(QLatin1Char('-'), 145));
    ++lin;
    job.print(lin, 1, MargemRelatorio + QStringLiteral(" TOTAL                  "));
    double nada = 0;
    quantia(lin, 24, tValor, nada, true);
    quantia(lin, 39, tBc, nada, true);
    quantia(lin, 54, tIss, nada, false);
    quantia(lin, 65, tIssR, nada, false);
    quantia(lin, 76, tIrpj, nada, false);
    quantia(lin, 87, tIra, nada, false);
    quantia(lin, 103, tBcimp, nada, true);
    quantia(lin, 129, tRti, nada, false);
    ++lin;
    job.print(lin, 1, MargemRelatorio + Replica(QLatin1Char('-'), 145));
}

void escreveDemonstrativoInss(kx::print::TextPrintJob &job, const std::vector<LinhaServico> &notas,
                              const EmpresaRelatorio &e, const QDate &inicio, const Tomadores &tomadores)
{
    geometria(job, false, QStringLiteral("Demonstração de Retenção de INSS"));
    const QString tracos = Replica(QLatin1Char('-'), 91);
    const QString vazia = QLatin1Char('|') + Espacos(89) + QLatin1Char('|');
    const QString separador = QLatin1Char('|') + Replica(QLatin1Char('-'), 89) + QLatin1Char('|');
    const QString linhaVazia =
        QStringLiteral("|        |            |                |                |                                 |");
    const QStringList cabeca = {
        tracos,
        QStringLiteral("| DEMONSTRATIVO DE NOTAS FISCAIS DE SERVICOS PRESTADOS                                    |"),
        vazia,
        ajustaRelatorio(QStringLiteral("| 1-RAZAO SOCIAL DO CONTRATADO: ") + e.razaoSocial, 90) + QLatin1Char('|'),
        vazia,
        ajustaRelatorio(QStringLiteral("| 2-CNPJ/CEI: ") + e.cpfCnpj + QStringLiteral("       3-Competencia: ")
                   + MostraMes(inicio) + QLatin1Char('/') + QString::number(inicio.year()),
               90)
            + QLatin1Char('|'),
        vazia,
        separador,
        QStringLiteral("| 4-NoNF | 5-DATA EMI |  6-VALOR BRUTO | 7-VALOR RETIDO | 8-CNPJ/CEI CONTRATANTE          |"),
        QStringLiteral("| ====== | ========== | -------------- | -------------- | ----------------------          |"),
    };
    job.open();
    auto escreveCabeca = [&] {
        for (int i = 0; i < cabeca.size(); ++i)
            job.print(i + 1, 1, MargemRelatorio + cabeca[i]);
    };
    escreveCabeca();
    int lin = 11;
    double tValor = 0, tRti = 0;
    for (const LinhaServico &n : notas) {
        if (!(n.valorRti > 0))
            continue;
        // Rows past the last row of the form go on on a new page under the same head.
        if (lin > 49) {
            job.newPage();
            escreveCabeca();
            lin = 11;
        }
        for (int coluna : {6, 15, 28, 45, 62, 96})
            job.print(lin, coluna, QStringLiteral("|"));
        job.print(lin, 8, StrZero(n.nota, 6));
        job.print(lin, 17, dataTexto(n.data));
        job.print(lin, 30, valor14Relatorio(n.valor));
        job.print(lin, 47, valor14Relatorio(n.valorRti));
        const auto t = tomadores.constFind(n.codTomador.trimmed());
        if (t != tomadores.cend())
            job.print(lin, 64, t->ceiCnpj + QStringLiteral("  ") + n.codTomador);
        tValor += n.valor;
        tRti += n.valorRti;
        ++lin;
    }
    for (; lin <= 49; ++lin)
        job.print(lin, 1, MargemRelatorio + linhaVazia);
    job.print(lin++, 1,
              MargemRelatorio
                  + QStringLiteral("------------------------------------------------------------------------------------------|"));
    job.print(lin, 1, MargemRelatorio + QStringLiteral("| TOTAL                  "));
    job.print(lin, 31, valor14Relatorio(tValor));
    job.print(lin, 47, valor14Relatorio(tRti));
    job.print(lin++, 63, QStringLiteral("                                 |"));
    const QStringList pe = {
        separador,
        QStringLiteral("| 9 - INFORMACOES COMPLEMENTARES                                                          |"),
        QStringLiteral("| DECLARO, SOB AS PENAS DA LEI, SEREM VERDADEIRAS AS INFORMACOES ACIMA E OS               |"),
        QStringLiteral("| DOCUMENTOS APRESENTADOS.                                                                |"),
        separador,
        QStringLiteral("| 10-LOCAL E DATA:                | 11- ASSINATUARA DO REPRESENTATE LEGAL                 |"),
        vazia,
        vazia,
        separador,
        QStringLiteral("| 12-NOME E RG:                                                                           |"),
        tracos,
    };
    for (const QString &l : pe)
        job.print(lin++, 1, MargemRelatorio + l);
}

void escreveNotas(kx::print::TextPrintJob &job, const std::vector<LinhaServico> &notas, const Clientes &clientes)
{
    geometria(job, false, QStringLiteral("Nota Fiscal de Serviços"));
    job.open();
    bool primeira = true;
    for (const LinhaServico &n : notas) {
        if (!primeira)
            job.newPage();
        primeira = false;
        const ClienteNota c = clientes.value(n.codCliente);
        job.print(10, 2, c.razaoSocial);
        job.print(12, 2, c.endereco.trimmed() + QStringLiteral(", ") + c.numero.trimmed() + QStringLiteral(" - ")
                             + c.complemento.trimmed() + QStringLiteral(" - ") + c.bairro.trimmed());
        job.print(14, 6, ajustaRelatorio(c.cidade.trimmed(), 60) + c.estado.trimmed());
        job.print(16, 8, ajustaRelatorio(c.cpfCnpj.trimmed(), 35) + ajustaRelatorio(c.inscricaoMunicipal.trimmed(), 25)
                             + dataTexto(n.data));
        for (int linha : {20, 42, 47}) {
            job.print(linha, 50, valor14Relatorio(n.valor));
            job.print(linha, 64, valor14Relatorio(n.valor));
        }
    }
}

void escreveListaClientes(kx::print::TextPrintJob &job, const std::vector<LinhaServico> &notas,
                          const Clientes &clientes)
{
    geometria(job, false, QStringLiteral("Notas de Serviço"));
    job.open();
    int lin = 3;
    for (const LinhaServico &n : notas) {
        if (lin >= job.linesPerPage()) {
            job.newPage();
            lin = 3;
        }
        job.print(lin, 3, n.nota + QStringLiteral(" - ") + clientes.value(n.codCliente).razaoSocial);
        lin += 2;
    }
}

} // namespace kx::services
