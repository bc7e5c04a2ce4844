#include "taxes/QuadroHorario.h"

#include "common/TextRoutines.h"
#include "platform/db/Query.h"
#include "platform/print/TextPageLayout.h"
#include "platform/print/TextPrintJob.h"

#include <algorithm>

namespace kx::taxes {

namespace {

constexpr int Margem = 12;
constexpr int ColunaHorario = 92;
constexpr int ColunaFim = 122;
// An employee line never starts below this line; the footer starts at the next but one.
constexpr int UltimaLinhaEmpregado = 56;
constexpr int LinhaRodape = 58;

const char *const InicioDia[7] = {" SEG a", " TER a", " QUA a", " QUI a", " SEX a", " SAB a", " DOM a"};
const char *const FimDia[6] = {" SEG      |           ", " TER      |           ", " QUA       |           ",
                               " QUI       |           ", " SEX       |           ", " SAB       |           "};

bool temHorario(const HorarioTrabalho &h)
{
    return !PreparaSefip(h.hent).isEmpty() && !PreparaSefip(h.hsai).isEmpty();
}

QString margem(const QString &text)
{
    return Espacos(Margem) + text;
}

QString textoHorario(const HorarioTrabalho &h, int dia)
{
    return AlinhaEsq(h.hent, 5) + QLatin1Char(' ') + AlinhaEsq(h.hsai, 5) + QStringLiteral("  ") +
           AlinhaEsq(h.ient, 5) + QLatin1Char(' ') + AlinhaEsq(h.isai, 5) + QLatin1String(InicioDia[dia]);
}

QString linhaEmpregado(const EmpregadoQuadro &e)
{
    return margem(AlinhaEsq(TiraAcentos(e.empregado), 35) + QLatin1Char(' ') + AlinhaEsq(e.mat, 5) +
                  QLatin1Char(' ') + AlinhaEsq(TiraAcentos(e.cargo), 20) + QLatin1Char(' ') +
                  Right(StrZero(e.nctps.trimmed(), 7), 7) + QLatin1Char('/') +
                  Right(StrZero(e.sctps.trimmed(), 5), 4) + QLatin1Char('-') + AlinhaEsq(e.ectps, 2) +
                  QLatin1Char(' '));
}

void cabecalho(kx::print::TextPageLayout &l, const EmpresaQuadro &emp, const std::optional<TomadorQuadro> &tomador)
{
    const QString traco = margem(Replica(QLatin1Char('-'), 133));
    const auto imp = [](const QString &t) { return TextoImpressora(t).trimmed(); };
    l.put(traco);
    l.put(margem(AlinhaEsq(QStringLiteral(" H O R A R I O   D E   T R A B A L H O"), 133)));
    l.put(traco);
    l.put(margem(QStringLiteral("Empresa..: ") + TextoImpressora(emp.razaoSocial) + QStringLiteral("       CNPJ/CEI: ") +
                 emp.cpfCnpj)
              .left(146));
    l.put(margem(QStringLiteral("Endereco.: ") + imp(emp.endereco) + QStringLiteral(", ") + imp(emp.numero) +
                 QLatin1Char(' ') + imp(emp.complemento) + QStringLiteral(", ") + imp(emp.bairro) +
                 QStringLiteral(", ") + imp(emp.cidade) + QStringLiteral(", ") + imp(emp.estado))
              .left(148));
    l.put(margem(QStringLiteral("Atividade: ") + emp.ativi).left(146));
    if (tomador)
        l.put(margem(QStringLiteral("Tomador..: ") + tomador->codTomador.trimmed() + QStringLiteral(" - ") +
                     tomador->razaoSocial.trimmed() + QStringLiteral("    CNPJ/CEI do Tomador: ") + tomador->ceiCnpj)
                  .left(146));
    l.put(margem(Replica(QLatin1Char('='), 133)));
    l.put(margem(QStringLiteral("                                                                               "
                                "--JORNADA--  -INTERVALO- DIA SEMANA      |            ")));
    l.put(margem(QStringLiteral("--------NOME FUNCIONARIO----------- -MAT- -------CARGO-------- -CART.TRABALHO- "
                                "ENTRA SAIDA  ENTRA SAIDA INI   FIM       | VISTO      ")));
    l.put(traco);
}

void rodapeQuadro(kx::print::TextPageLayout &l, const EmpresaQuadro &emp, const RodapeQuadro &r)
{
    l.setLine(std::max(l.line(), LinhaRodape));
    l.put(margem(Replica(QLatin1Char('-'), 133)));
    l.put(margem(QStringLiteral("OBSERVACOES:")));
    for (const QString &obs : r.observacoes)
        l.put(margem(obs));
    l.put(margem((TextoImpressora(emp.cidade).trimmed() + QStringLiteral(" - ") + emp.estado.trimmed() +
                  QStringLiteral(", ") + r.dataEmissao.left(2) + QStringLiteral(" de ") + r.mesEmissao +
                  QStringLiteral(" de ") + r.dataEmissao.mid(6, 4))
                     .left(62)));
    l.skip(2);
    l.put(margem(Replica(QLatin1Char('-'), 133)));
}

} // namespace

TabelaHorarios carregaHorarios(Database *db, Transaction *tr)
{
    TabelaHorarios tabela;
    Query q(db, tr);
    q.setSql(QStringLiteral("SELECT letra, hent, hsai, ient, isai FROM P_Horario"));
    for (q.open(); !q.eof(); q.next())
        tabela.insert(q.asString(QStringLiteral("LETRA")).trimmed(),
                      {q.asString(QStringLiteral("HENT")), q.asString(QStringLiteral("HSAI")),
                       q.asString(QStringLiteral("IENT")), q.asString(QStringLiteral("ISAI"))});
    return tabela;
}

std::vector<EmpregadoQuadro> empregadosQuadro(Database *db, Transaction *tr, int codEmp, const QDate &inicio,
                                              const QDate &fim, bool soComMovimento)
{
    // An employee whose ATIVO was never filled in is not marked inactive.
    const QString doQuadro = QStringLiteral(" AND cat < 700 AND coalesce(ativo, 'S') <> 'N'");
    const QVariantMap params{{QStringLiteral("emp"), codEmp},
                             {QStringLiteral("ini"), QDateTime(inicio, QTime(0, 0))},
                             {QStringLiteral("fim"), QDateTime(fim, QTime(0, 0))}};
    std::vector<EmpregadoQuadro> empregados;
    if (soComMovimento) {
        Query mov(db, tr);
        mov.setSql(QStringLiteral("SELECT first 1 mat FROM P_folha WHERE cod_emp = :emp AND ((admissao >= :ini "
                                  "AND admissao <= :fim) OR (demissao >= :ini AND demissao <= :fim))") +
                   doQuadro);
        mov.setParams(params);
        mov.open();
        if (mov.eof())
            return empregados;
    }
    Query q(db, tr);
    q.setSql(QStringLiteral("SELECT * FROM P_folha WHERE cod_emp = :emp AND admissao <= :fim "
                            "AND (demissao IS NULL OR demissao >= :ini)") +
             doQuadro + QStringLiteral(" ORDER BY empregado"));
    q.setParams(params);
    for (q.open(); !q.eof(); q.next()) {
        EmpregadoQuadro e;
        const auto s = [&q](const char *campo) { return q.asString(QLatin1String(campo)); };
        e.empregado = s("EMPREGADO");
        e.mat = s("MAT");
        e.cargo = s("CARGO");
        e.nctps = s("NCTPS");
        e.sctps = s("SCTPS");
        e.ectps = s("ECTPS");
        e.letras = {s("LETRA"), s("LETRA2"), s("LETRA3"), s("LETRA4"), s("LETRA5"), s("LETRA6"), s("LETRA7")};
        empregados.push_back(e);
    }
    return empregados;
}

std::vector<TrechoHorario> trechosHorario(const std::array<QString, 7> &letras, const TabelaHorarios &tabela)
{
    std::vector<TrechoHorario> trechos;
    const auto achado = [&](int dia) {
        const QString letra = letras[dia].trimmed();
        return letra.isEmpty() ? tabela.cend() : tabela.constFind(letra);
    };
    const auto segunda = achado(0);
    if (segunda == tabela.cend())
        return trechos;
    // Whether the run going on has a line of its own to end.
    bool impresso = temHorario(*segunda);
    if (impresso)
        trechos.push_back({0, -1, *segunda});
    for (int dia = 1; dia < 7; ++dia) {
        if (letras[dia].trimmed() == letras[dia - 1].trimmed())
            continue;
        const auto h = achado(dia);
        if (h == tabela.cend())
            continue;
        if (impresso)
            trechos.back().fim = dia - 1;
        impresso = temHorario(*h);
        if (impresso)
            trechos.push_back({dia, -1, *h});
    }
    return trechos;
}

void configuraQuadro(kx::print::TextPrintJob &job)
{
    job.setLinesPerPage(66);
    job.setColumns(160);
    job.setLinesPerInch(6);
    job.setCharsPerInch(20);
    job.setMode(kx::print::PrinterMode::Graphic);
    job.setFoldAccents(true);
    job.setPreview(true);
    job.setTitle(QStringLiteral("Quadro de Horário - Kordex"));
}

bool escreveQuadroHorario(kx::print::TextPrintJob &job, const std::vector<QuadroEmpresa> &empresas,
                          const TabelaHorarios &horarios, const RodapeQuadro &rodape)
{
    kx::print::TextPageLayout layout(job);
    const QuadroEmpresa *quadroAtual = nullptr;
    const EmpresaQuadro *atual = nullptr;
    layout.setHeader([&](kx::print::TextPageLayout &l) { cabecalho(l, *atual, quadroAtual->tomador); });
    for (const QuadroEmpresa &quadro : empresas) {
        quadroAtual = &quadro;
        atual = &quadro.empresa;
        bool paginaAberta = false;
        for (const EmpregadoQuadro &e : quadro.empregados) {
            const std::vector<TrechoHorario> trechos = trechosHorario(e.letras, horarios);
            const int linhas = std::max<int>(1, int(trechos.size()));
            // An employee's lines stay above the footer, on the next page when they
            // would run into it.
            if (paginaAberta && layout.line() + linhas > LinhaRodape) {
                rodapeQuadro(layout, *atual, rodape);
                paginaAberta = false;
            }
            if (!paginaAberta) {
                layout.newPage();
                paginaAberta = true;
            }
            const int primeira = layout.line();
            layout.place(1, linhaEmpregado(e));
            for (int i = 0; i < int(trechos.size()); ++i) {
                const TrechoHorario &t = trechos[size_t(i)];
                job.print(primeira + i, ColunaHorario, textoHorario(t.horario, t.inicio));
                if (t.fim >= 0)
                    job.print(primeira + i, ColunaFim, QLatin1String(FimDia[t.fim]));
            }
            layout.setLine(primeira + linhas);
            if (layout.line() > UltimaLinhaEmpregado) {
                rodapeQuadro(layout, *atual, rodape);
                paginaAberta = false;
            }
        }
        if (paginaAberta)
            rodapeQuadro(layout, *atual, rodape);
    }
    return layout.started();
}

} // namespace kx::taxes
