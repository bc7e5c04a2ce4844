#include "services/LivroIss.h"

#include "common/DateRoutines.h"
#include "common/NumberFormat.h"
#include "common/TextRoutines.h"
#include "platform/print/TextPageLayout.h"
#include "platform/print/TextPrintJob.h"

namespace kx::services {

namespace {

const QString Margem = QStringLiteral("     ");

QString ajusta(const QString &t, int n)
{
    return t.leftJustified(n, QLatin1Char(' '), true);
}

// A day's amount: blank unless above zero.
QString quantiaDia(double v)
{
    return v > 0 ? NumberField(v, 12, 14) : Espacos(14);
}

QString valor14(double v)
{
    return NumberField(v, 12, 14);
}

QString valor12(double v)
{
    return NumberField(v, 10, 12);
}

double positivoLivro(double v)
{
    return v > 0 ? v : 0;
}

// The book's ruled lines and heads, as printed.
const QString Tracos154 = QStringLiteral("----------------------------------------------------------------------------------------------------------------------------------------------------------");
const QString Cab1 = QStringLiteral("|    |                 |                |             Deduções            |                |                |                                            |");
const QString Cab2 = QStringLiteral("|    |  Notas Fiscais  |  Valor Total   | Não Tributadas |    Valor do    |   Total das    |    Base de     |                                            |");
const QString Cab3 = QStringLiteral("|Dia |   DE   |   ATE  |  dos Serviços  |    Isentas     |    Material    |    Deduções    |    Cálculo     | Observações                                |");
const QString Cab4 = QStringLiteral("| == | ====== | ====== | -------------- | -------------- | -------------- | -------------- | -------------- | ------------------------------------------ |");
const QString DiaVazio = QStringLiteral(" |        |        |                |                |                |                |                |                                            |");
const QString Separador = QStringLiteral("|--------------------------------------------------------------------------------------------------------------------------------------------------------|");
const QString PagoEm = QStringLiteral("                       PAGO EM: ___/___/______                                                  |");
const QString Assinatura = QStringLiteral("| ASSINATURA DO CHEFE DA FISCALIZACAO: ..................................................................................................................|");
const QString CabDesdobra = QStringLiteral("| UF  MUNICÍPIO           VALOR CONTABIL        BC ISS    BC IMP FED         ISS     ISS RET     ISENTAS");
const QString PeDesdobra = QStringLiteral("|                         ============== ============= ============= =========== =========== ===========");

struct Totais
{
    double valor = 0, valorbc = 0, bcimp = 0, iss = 0, issRetido = 0, vntis = 0;

    void soma(const NotaDesdobramento &n)
    {
        valor += positivoLivro(n.valor);
        valorbc += positivoLivro(n.valorbc);
        bcimp += positivoLivro(n.bcimp);
        iss += positivoLivro(n.iss);
        issRetido += positivoLivro(n.issRetido);
        vntis += positivoLivro(n.vntis);
    }
    void soma(const Totais &t)
    {
        valor += t.valor;
        valorbc += t.valorbc;
        bcimp += t.bcimp;
        iss += t.iss;
        issRetido += t.issRetido;
        vntis += t.vntis;
    }
    QString colunas() const
    {
        return valor14(valor) + valor14(valorbc) + valor14(bcimp) + valor12(iss) + valor12(issRetido) + valor12(vntis);
    }
};

QString linhaVazia(int dia)
{
    return Margem + QStringLiteral("| ") + StrZero(QString::number(dia), 2) + DiaVazio;
}

// The day's invoices (consecutive, same day) as one line.
QString linhaDoDia(int dia, const std::vector<NotaLivro> &doDia, double &valor, double &base, double &retido)
{
    const NotaLivro &primeira = doDia.front(), &ultima = doDia.back();
    QString de = primeira.nota, ate = ultima.nota;
    if (de == ate && !ultima.notaf.trimmed().isEmpty())
        ate = ultima.notaf.trimmed();
    double vntis = 0, vmater = 0;
    valor = base = retido = 0;
    QString canceladas;
    for (const NotaLivro &n : doDia) {
        valor += positivoLivro(n.valor);
        vntis += positivoLivro(n.vntis);
        vmater += positivoLivro(n.vmater);
        retido += positivoLivro(n.issRetido);
        base += positivoLivro(n.valorbc);
        if (n.valor < 1)
            canceladas += n.nota.trimmed() + QLatin1Char('-');
    }
    QString nota = canceladas.trimmed().isEmpty() ? QString() : QStringLiteral("Canc:") + canceladas + QLatin1Char(' ');
    if (retido > 0)
        nota += QStringLiteral("IssR:") + FloatToStr(retido).trimmed();
    // The day's first invoice supplies the remark.
    const QString obs = nota.trimmed() + QLatin1Char(' ') + primeira.obs.trimmed();
    return Margem + QStringLiteral("| ") + StrZero(QString::number(dia), 2) + QStringLiteral(" | ")
           + StrZero(de, 6) + QStringLiteral(" | ") + (ate != de ? StrZero(ate, 6) : Espacos(6))
           + QStringLiteral(" | ") + quantiaDia(valor) + QStringLiteral(" | ") + quantiaDia(vntis)
           + QStringLiteral(" | ") + quantiaDia(vmater) + QStringLiteral(" | ") + quantiaDia(vntis + vmater)
           + QStringLiteral(" | ") + quantiaDia(base) + QStringLiteral(" | ") + ajusta(obs, 42) + QStringLiteral(" |");
}

QString parteAliquota(double aliss)
{
    if (aliss > 0)
        return QStringLiteral("    Alíquota: ") + NumberField(aliss, 2, 4) + QLatin1Char('%');
    return QStringLiteral("    Alíquota: 5%");
}

} // namespace

double issDevido(double base, double aliss, double retido)
{
    double devido = aliss > 0 ? base * aliss / 100 : base * 0.05;
    if (retido > 0)
        devido -= retido;
    return devido;
}

void escreveLivroIss(kx::print::TextPrintJob &job, const ParametrosLivro &p, const EmpresaRelatorio &e, double aliss,
                     const std::vector<MesLivro> &meses, const std::vector<NotaDesdobramento> &desdobramento)
{
    job.setLinesPerPage(66);
    job.setColumns(160);
    job.setLinesPerInch(6);
    job.setCharsPerInch(20);
    job.setTitle(QStringLiteral("Livro de ISS"));
    job.setFoldAccents(true);

    kx::print::TextPageLayout pagina(job);
    pagina.setFirstPage(p.proximaPagina);
    pagina.setTopLine(3);
    QString cabecalhoMes;
    pagina.setHeader([&](kx::print::TextPageLayout &l) {
        job.print(3, 1,
                  Margem + QStringLiteral("REGISTRO PARA PRESTAÇÃO DE SERVICOS         No. ")
                      + StrZero(p.numeroOrdem.trimmed(), 3)
                      + QStringLiteral("                                        Pagina: ") + l.pageNumber(4));
        escreveEmpresa(job, e);
        job.print(12, 1, Margem + QStringLiteral("Mês: ") + ajusta(cabecalhoMes, 20) + parteAliquota(aliss)
                             + QStringLiteral("      Natureza do Serviço: ") + p.natureza);
        const QStringList cabeca{Tracos154, Cab1, Cab2, Cab3, Cab4};
        for (int i = 0; i < cabeca.size(); ++i)
            job.print(14 + i, 1, Margem + cabeca[i]);
    });

    for (int via = 1; via <= p.vias; ++via) {
        for (const MesLivro &mes : meses) {
            if (mes.notas.empty() && !p.paginaSemMovimento)
                continue;
            cabecalhoMes = MostraMes(QDate(p.ano, mes.mes, 15)) + QStringLiteral("  Ano: ") + QString::number(p.ano);
            pagina.newPage();

            double totValor = 0, totBase = 0, totRetido = 0;
            size_t i = 0;
            for (int dia = 1; dia <= 31; ++dia) {
                const int linha = 18 + dia;
                std::vector<NotaLivro> doDia;
                while (i < mes.notas.size() && mes.notas[i].data.day() == dia)
                    doDia.push_back(mes.notas[i++]);
                if (doDia.empty()) {
                    job.print(linha, 1, linhaVazia(dia));
                    continue;
                }
                double valor, base, retido;
                job.print(linha, 1, linhaDoDia(dia, doDia, valor, base, retido));
                totValor += valor;
                totBase += base;
                totRetido += retido;
            }

            job.print(50, 1, Margem + Separador);
            job.print(51, 1, Margem + QStringLiteral("| TOTAL                  "));
            job.print(51, 31, valor14(totValor));
            job.print(51, 99, valor14(totBase));
            job.print(51, 159, QStringLiteral("|"));
            job.print(52, 1, Margem + Separador);
            job.print(53, 1, Margem + QStringLiteral("| VALOR DO ISS           "));
            job.print(53, 31, valor14(issDevido(totBase, aliss, totRetido)));
            job.print(53, 63, PagoEm);
            job.print(54, 1, Margem + Tracos154);
            job.print(55, 1, Margem + QLatin1Char('|') + Espacos(152) + QLatin1Char('|'));
            job.print(56, 1, Margem + Assinatura);
            job.print(57, 1, Margem + Tracos154);
        }
    }
    if (!p.desdobramento)
        return;

    // The breakdown: 12 characters per inch, each line closed at column 111.
    job.setCharsPerInch(12);
    const QString separador = QLatin1Char('|') + Replica(QLatin1Char('-'), 104);
    pagina.setTopLine(2);
    auto linha = [&](const QString &conteudo) { pagina.put(Margem + ajusta(conteudo, 105) + QLatin1Char('|')); };
    pagina.setHeader([&](kx::print::TextPageLayout &) {
        for (const QString &c : {separador, QStringLiteral("| DESDOBRAMENTO DOS SERVIÇOS POR MUNICÍPIO"),
                                 QStringLiteral("|"), CabDesdobra, QStringLiteral("|")})
            linha(c);
    });
    pagina.newPage();

    Totais geral, semCliente;
    bool haSemCliente = false;
    std::vector<const NotaDesdobramento *> comCliente;
    for (const NotaDesdobramento &n : desdobramento) {
        if (n.semCliente) {
            semCliente.soma(n);
            haSemCliente = true;
        } else {
            comCliente.push_back(&n);
        }
    }
    for (size_t i = 0; i < comCliente.size();) {
        const QString estado = comCliente[i]->estado;
        linha(QStringLiteral("| ") + estado.left(2));
        Totais doEstado;
        while (i < comCliente.size() && comCliente[i]->estado == estado) {
            const QString cidade = comCliente[i]->cidade;
            Totais daCidade;
            for (; i < comCliente.size() && comCliente[i]->estado == estado && comCliente[i]->cidade == cidade; ++i)
                daCidade.soma(*comCliente[i]);
            linha(QStringLiteral("|     ") + ajusta(cidade, 19) + QLatin1Char(' ') + daCidade.colunas());
            doEstado.soma(daCidade);
            if (pagina.line() >= 61) {
                linha(separador);
                pagina.newPage();
            }
        }
        linha(QStringLiteral("|"));
        linha(ajusta(QStringLiteral("| Sub-Tot UF = ") + estado.left(2), 25) + QLatin1Char(' ') + doEstado.colunas());
        linha(QStringLiteral("|"));
        geral.soma(doEstado);
    }
    if (haSemCliente) {
        linha(QStringLiteral("| ") + ajusta(QStringLiteral("#########"), 24) + QLatin1Char(' ') + semCliente.colunas());
        geral.soma(semCliente);
    }
    linha(PeDesdobra);
    linha(QStringLiteral("| TOT                     ") + geral.colunas());
    pagina.put(Margem + Replica(QLatin1Char('='), 106));
}

} // namespace kx::services
