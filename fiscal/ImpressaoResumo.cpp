#include "fiscal/ImpressaoResumo.h"

#include "common/DateRoutines.h"
#include "common/NumberFormat.h"
#include "common/TextRoutines.h"
#include "platform/print/TextPageLayout.h"
#include "platform/print/TextPrintJob.h"

namespace kx::fiscal {

namespace {

constexpr int MargemResumo = 7;
constexpr int Corpo = 87;
constexpr int LinhasPorPagina = 88;
// The one page check of the summary, before the exits of the breakdown.
constexpr int LimiteDesdobramento = LinhasPorPagina - 20;

QString v16(double v)
{
    return NumberField(v, 14, 16);
}

QString v12(double v)
{
    return NumberField(v, 14, 12);
}

QString v14(double v)
{
    return NumberField(v, 12, 14);
}

QString traco(int n)
{
    return QLatin1Char('|') + Replica(QLatin1Char('-'), n);
}

QString linhaEstado(const QString &inicio, const LinhaEstado &l)
{
    return inicio + v16(l.valorContabil) + v16(l.base) + v14(l.imposto) + v16(l.isentas) + v16(l.outras);
}

QString ajusta(const QString &texto, int n)
{
    return texto.leftJustified(n, QLatin1Char(' '), true);
}

} // namespace

void configuraResumo(kx::print::TextPrintJob &job)
{
    job.setLinesPerPage(LinhasPorPagina);
    job.setColumns(96);
    job.setLinesPerInch(8);
    job.setCharsPerInch(12);
    job.setFoldAccents(true);
    job.setCopies(1);
    job.setPreview(true);
    job.setTitle(QStringLiteral("Resumo Anual - Kordex"));
}

ImpressaoResumo::ImpressaoResumo(kx::print::TextPrintJob &job)
    : m_layout(std::make_unique<kx::print::TextPageLayout>(job))
{
    m_layout->setHeader([this](kx::print::TextPageLayout &) {
        if (!m_continua)
            return;
        put(Replica(QLatin1Char('='), 93), QLatin1Char('='));
        put(m_titulo);
        put(traco(91));
    });
}

ImpressaoResumo::~ImpressaoResumo() = default;

QString ImpressaoResumo::linha(const QString &texto, QChar fecho)
{
    return Espacos(MargemResumo) + ajusta(texto, Corpo) + fecho;
}

void ImpressaoResumo::put(const QString &texto, QChar fecho)
{
    m_layout->put(linha(texto, fecho));
}

void ImpressaoResumo::desdobra(const Desdobramento &d)
{
    for (const LinhaEstado &l : d.linhas)
        put(linhaEstado(QStringLiteral("| ") + ajusta(l.uf, 2) + QLatin1Char(' '), l));
    put(QStringLiteral("|     ===============  ==============  ============  ==============  =============="));
    put(linhaEstado(QStringLiteral("| TOT"), d.total));
}

void ImpressaoResumo::empresa(const EmpresaResumo &e, const FigurasAnuais &f, const QHash<QString, QString> &classes,
                              const ParametrosResumo &p)
{
    // Each company from a page of its own, its first page under its full header.
    m_continua = false;
    m_layout->newPage();
    m_titulo = QStringLiteral("| RESUMO ANUAL P/ DOT        ") + p.escritorio + QStringLiteral("        Ano: ") + p.ano;

    put(Replica(QLatin1Char('='), 93), QLatin1Char('='));
    put(m_titulo);
    put(traco(91));
    put(QStringLiteral("|  Empresa: ") + e.RAZAO_SOCIAL.trimmed() + Espacos(8) + e.TELEFONES);
    put(QStringLiteral("| Endereco: ") + e.ENDERECO.trimmed() + QStringLiteral(", ") + e.NUMERO.trimmed() +
        QLatin1Char(' ') + e.COMPLEMENTO.trimmed() + QStringLiteral(", ") + e.BAIRRO.trimmed() + QStringLiteral(", ") +
        e.CIDADE.trimmed() + QLatin1Char('-') + e.ESTADO.trimmed());
    put(QStringLiteral("|         CNPJ: ") + e.CPF_CNPJ + QStringLiteral("       INSC. ESTADUAL: ") +
        e.INSCRICAO_ESTADUAL);
    put(traco(91));
    for (const SocioResumo &s : f.socios)
        put(QStringLiteral("|  Socio: ") + s.NOME_SOCIO + Espacos(5) + s.CPF + Espacos(7) + FloatToStr(s.PERC_CAPITAL));
    put(traco(100));
    m_continua = true;
    put(QStringLiteral("| MM          Compras          Vendas        Serviços   Total(Ven+Serv)  Base Impostos"));

    QDate mes = p.periodoIni.isValid() ? QDate(p.periodoIni.year(), 1, 1) : QDate();
    for (size_t m = 1; m <= 12; ++m) {
        const QString valores = v16(f.vendas[m]) + v16(f.servicos[m]) + v16(f.vendasServicos(int(m))) + v16(f.base[m]);
        if (p.servico) {
            put(QStringLiteral("| ") + mes.toString(QStringLiteral("MM/yyyy")) + v12(f.compras[m]) + valores);
            mes = mes.addDays(32);
        } else {
            put(QStringLiteral("| ") + StrZero(QString::number(m), 2) + QLatin1Char(' ') + v16(f.compras[m]) + valores);
        }
    }
    put(QStringLiteral("|"));
    put(QStringLiteral("| TOT") + v16(f.totalCompras) + v16(f.totalVendas) + v16(f.totalServicos) +
        v16(f.totalVendasServicos) + v16(f.totalBase));

    const bool mercadorias = f.temMercadorias();
    if (mercadorias) {
        const ContaMercadorias c = contaMercadorias(f, p.estoqueInicial, p.estoqueFinal);
        put(traco(91));
        put(QStringLiteral("| DOT"));
        put(QLatin1Char('|') + Espacos(63) +
            (p.baseCalculo ? QStringLiteral("BASE DE CALCULO ") : QStringLiteral("VALOR CONTABIL  ")));
        put(QStringLiteral("| ENTRADAS"));
        put(QStringLiteral("| --------"));
        put(QStringLiteral("| Estoque inicial                                       |01|") + v16(p.estoqueInicial));
        put(QStringLiteral("| Compras, transferencias e devolucoes do Estado        |02|") + v16(f.comprasEstado));
        put(QStringLiteral("| Compras, transferencias e devolucoes de Outros Estados|05|") + v16(f.comprasOutros));
        put(ajusta(QStringLiteral("| SUBTOTAL A"), 60) + v16(c.subtotalA));
        put(QStringLiteral("|"));
        put(QStringLiteral("| SAIDAS"));
        put(QStringLiteral("| --------"));
        put(QStringLiteral("| Vendas, transferencias e devolucoes do Estado         |08|") + v16(f.vendasEstado));
        put(QStringLiteral("| Vendas, transferencias e devolucoes de Outros Estados |09|") + v16(f.vendasOutros));
        put(QStringLiteral("| Estoque Final                                         |10|") + v16(p.estoqueFinal));
        put(ajusta(QStringLiteral("| SUBTOTAL B"), 60) + v16(c.subtotalB));
        put(QStringLiteral("|"));
        put(QStringLiteral("| RESULTADO MERCADORIAS (SUBTOT B - SUBTOT A) ou LUCRO BRUTO") + v16(c.resultado));
        put(QStringLiteral("| CUSTO MERCADORIAS VENDIDAS(Est.Inicial+Compras-Est.Final) ") + v16(c.custo));

        put(traco(91));
        put(QStringLiteral("| DESDOBRAMENTO DAS ENTRADAS POR ESTADO"));
        put(QStringLiteral("| UF   VALOR CONTABIL    BASE CALCULO       IMPOSTO         ISENTAS          OUTRAS"));
        put(QStringLiteral("|"));
        put(QStringLiteral("| ENTRADAS"));
        put(QStringLiteral("| --------"));
        desdobra(desdobramento(true, f.entradas, classes));
    }
    m_layout->newPageIfPast(LimiteDesdobramento);
    if (mercadorias) {
        put(QStringLiteral("|"));
        put(QStringLiteral("| SAIDAS"));
        put(QStringLiteral("| --------"));
        desdobra(desdobramento(false, f.saidas, classes));
    }
    put(QStringLiteral("| "));
    put(QStringLiteral("| Quant. empregados  no  Inicio do período : ") + QString::number(f.empregadosInicio));
    put(QStringLiteral("| Quant. empregados  no  final  do período : ") + QString::number(f.empregadosFim));
    put(QStringLiteral("| Total de Retiradas pro-labore no período : ") + v16(f.proLabore));
    put(QStringLiteral("| Total de Despesas no período............ : ") + v16(f.despesas));
    put(Replica(QLatin1Char('='), 93), QLatin1Char('='));
}

QStringList declaracaoFaturamento(const EmpresaResumo &e, const FigurasAnuais &f, const QString &ano,
                                  const QList<SocioResumo> &socios, const Contador &contador, const QDate &hoje)
{
    const QString margem = Espacos(6);
    QStringList l;
    const auto vazias = [&l](int n) {
        for (int i = 0; i < n; ++i)
            l << QString();
    };
    // The signature line, the name and the title under it, indented as far
    // as a short name leaves room.
    const auto assinatura = [&](const QString &nome, const QString &titulo) {
        const int tamanho = int(nome.trimmed().size());
        l << Espacos(35) + Replica(QLatin1Char('-'), tamanho);
        l << Espacos(35) + ajusta(nome, 44);
        l << Espacos(35) + Espacos(std::max(0, 22 - tamanho)) + ajusta(titulo, 44);
        vazias(3);
    };

    vazias(7);
    l << margem + QStringLiteral("                               D E C L A R A Ç Ã O");
    vazias(4);
    l << margem + Espacos(7) + e.RAZAO_SOCIAL + QStringLiteral(", sito a");
    vazias(1);
    l << margem + e.ENDERECO.trimmed() + QStringLiteral(", ") + e.NUMERO.trimmed() + QLatin1Char(' ') +
             e.COMPLEMENTO.trimmed() + QLatin1Char(' ') + e.BAIRRO.trimmed() + QLatin1Char('-') + e.CIDADE.trimmed() +
             QLatin1Char('-') + e.ESTADO.trimmed() + QLatin1Char(',');
    vazias(1);
    l << margem + QStringLiteral("registrado no CNPJ sob nº ") + e.CPF_CNPJ.trimmed() +
             QStringLiteral(" e Inscrição Estadual sob nº ") + e.INSCRICAO_ESTADUAL.trimmed();
    vazias(1);
    l << margem + QStringLiteral("declara para os devidos fins que obteve no ano ") + ano +
             QStringLiteral(" o seguinte faturamento:");
    vazias(1);
    for (int m = 1; m <= 12; ++m)
        if (f.vendasServicos(m) > 0)
            l << margem + Espacos(8) + StrZero(QString::number(m), 2) + Espacos(2) +
                     NumberField(f.vendasServicos(m), 16, 18);
    l << margem + QStringLiteral("                ==============");
    l << margem + QStringLiteral("       TOTAL") + NumberField(f.totalVendasServicos, 16, 18);
    vazias(3);
    l << margem + Espacos(28) + QStringLiteral("Atenciosamente,");
    vazias(3);
    l << ajusta(Espacos(30) + e.CIDADE.trimmed() + QStringLiteral(" - ") + e.ESTADO.trimmed() + QStringLiteral(", ") +
                    hoje.toString(QStringLiteral("dd")) + QStringLiteral(" de ") + MostraMes(hoje) +
                    QStringLiteral(" de ") + QString::number(hoje.year()),
                99);
    vazias(3);
    for (const SocioResumo &s : socios)
        if (s.ASSINA == QLatin1String("S"))
            assinatura(s.NOME_SOCIO, s.CARGO);
    assinatura(contador.CONTADOR, contador.QUALIFICACAO.trimmed() + QStringLiteral("  N° CRC: ") +
                                      contador.NUM_CRC.trimmed() + QLatin1Char('-') + contador.ESTADO_CRC.trimmed());
    return l;
}

} // namespace kx::fiscal
