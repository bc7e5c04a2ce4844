#include "payroll/documents/TimeSheet.h"

#include "common/DateRoutines.h"
#include "platform/print/TextPrintJob.h"

namespace kx::payroll::documentos {

namespace {

QString blancos(int n)
{
    return QString(n, QLatin1Char(' '));
}

QString tracos(int n, char c = '_')
{
    return QString(n, QLatin1Char(c));
}

// The day-row mask and the heading of the fixed layout.
QString mascaraFixa()
{
    const QString h = tracos(4) + QLatin1Char(':') + tracos(4);
    return h + QStringLiteral("  ") + h + QStringLiteral(" a ") + h + QStringLiteral("  ") + h + QStringLiteral("  ")
           + tracos(6);
}

QString tituloFixo(int antesDaAssinatura)
{
    return QStringLiteral(" ENTRADA") + blancos(9) + QStringLiteral("INTERVALO") + blancos(10) + QStringLiteral("SAÍDA")
           + blancos(6) + QStringLiteral("HE") + blancos(antesDaAssinatura) + QStringLiteral("ASSINATURA") + blancos(13);
}

// "SEG" .. "SáB", "DOM": only the plain letters are raised.
QString diaDaSemana(const QDate &d)
{
    QString s = DiaSemana(d).left(3);
    for (QChar &c : s)
        if (c >= QLatin1Char('a') && c <= QLatin1Char('z'))
            c = c.toUpper();
    return s;
}

} // namespace

PeriodoPonto periodoPadraoPonto(const QDate &hoje)
{
    const QDate d = hoje.addDays(30);
    const QDate inicio(d.year(), d.month(), 1);
    return {inicio, fimDoPeriodoPonto(inicio)};
}

QDate fimDoPeriodoPonto(const QDate &inicio)
{
    if (!inicio.isValid())
        return {};
    if (inicio.day() == 1)
        return QDate(inicio.year(), inicio.month(), inicio.daysInMonth());
    // addMonths keeps the day or takes the month's last one.
    return inicio.addMonths(1);
}

QString tituloPontoPadrao()
{
    return tituloFixo(14);
}

QString mascaraPontoPadrao()
{
    return mascaraFixa() + QStringLiteral("  ") + tracos(33);
}

void FolhaPonto::preparaPagina(kx::print::TextPrintJob &job) const
{
    job.setLinesPerPage(linhasPagina);
    job.setColumns(moldura.margem + moldura.largura);
    job.setLinesPerInch(8);
    job.setCharsPerInch(17);
    job.setFoldAccents(true);
}

QStringList FolhaPonto::linhasHorario(const Ficha &empregado) const
{
    QStringList codigos;
    for (const char *c : {"LETRA", "LETRA2", "LETRA3", "LETRA4", "LETRA5", "LETRA6", "LETRA7"})
        codigos << empregado.texto(QLatin1String(c));
    return SemanaTrabalho(codigos, horario).linhasPreenchidas();
}

bool FolhaPonto::folgaSemHorario(const QString &codigo) const
{
    if (!horario)
        return false;
    const std::optional<Horario> h = horario(codigo);
    return h && !h->comHoras();
}

Quadro FolhaPonto::cabecalho(const Ficha &empregado, const Ficha &empresa) const
{
    auto e = [&empresa](const char *c) { return empresa.aparado(QLatin1String(c)); };
    auto f = [&empregado](const char *c) { return empregado.aparado(QLatin1String(c)); };
    const QString local = localDeTrabalho ? localDeTrabalho(empregado) : QString();
    QString titulo1 = QStringLiteral(" FOLHA DE PONTO") + blancos(6) + QStringLiteral("mês: ") + mes.trimmed()
                      + QLatin1Char('/') + periodo.fim.toString(QStringLiteral("yyyy"));
    if (!local.trimmed().isEmpty())
        titulo1 += blancos(14) + QStringLiteral("LOCAL DE TRABALHO: ") + local;
    else
        titulo1 += blancos(9) + QStringLiteral("LOCAL DE TRABALHO: ") + tracos(22) + QLatin1Char(' ');
    Quadro q{regra(0),
             dados(1, {{2, titulo1}}),
             separador(2),
             dados(3, {{2, QStringLiteral("  Empresa: ") + empresa.texto(QStringLiteral("RAZAO_SOCIAL")) + blancos(7)
                               + QStringLiteral("CNPJ/CEI: ") + empresa.texto(QStringLiteral("CPF_CNPJ"))}}),
             dados(4, {{2, QStringLiteral(" Endereço: ") + e("ENDERECO") + QStringLiteral(", ") + e("NUMERO")
                               + QLatin1Char(' ') + e("COMPLEMENTO") + QStringLiteral(", ") + e("BAIRRO")
                               + QStringLiteral(", ") + e("CIDADE") + QStringLiteral(", ") + e("ESTADO")}}),
             vazia(5),
             dados(6, {{2, QStringLiteral("Empregado: ")},
                       {13, f("MAT") + QStringLiteral(" - ") + f("EMPREGADO"), -1, true},
                       {66, blancos(4) + QStringLiteral("Cargo: ") + f("CARGO"), 31}}),
             dados(7, {{2, QStringLiteral(" Carteira de Trabalho Nº: ") + f("NCTPS") + QLatin1Char('/') + f("SCTPS")
                               + QLatin1Char('-') + f("ECTPS")}})};
    const QStringList horas = linhasHorario(empregado);
    int l = 8;
    for (const QString &h : horas)
        q << dados(l++, {{2, QStringLiteral(" Horário trabalho->") + h}});
    if (horas.isEmpty()) {
        const QString h = tracos(4) + QLatin1Char(':') + tracos(4);
        q << dados(l++, {{2, QStringLiteral(" Entrada:") + h + QStringLiteral("Saida:") + h + QStringLiteral(" Min:")
                                 + tracos(4) + QStringLiteral("  Intervalo:Entrada:") + h + QStringLiteral("Saida:") + h
                                 + QStringLiteral(" Min:") + tracos(4)}});
    }
    q << dados(l, {{2, tracos(95, '=')}})
      << dados(l + 1, {{2, QStringLiteral("DIA SEM")},
                       mascaraUsuario ? Trecho{10, titulo.trimmed(), 86} : Trecho{10, tituloFixo(15)}})
      << separador(l + 2);
    return q;
}

QList<Trecho> FolhaPonto::linhaDoDia(const QDate &dia, const Ficha &empregado) const
{
    const QString semana = diaDaSemana(dia);
    QList<Trecho> t{{2, QLatin1Char(' ') + dia.toString(QStringLiteral("dd"))}, {5, QStringLiteral("-")}, {6, semana}};
    const bool domingo = dia.dayOfWeek() == 7, sabado = dia.dayOfWeek() == 6;
    if (preencheFimDeSemana && (domingo || sabado)
        && folgaSemHorario(empregado.texto(QLatin1String(domingo ? "LETRA7" : "LETRA6")))) {
        const QString nome = domingo ? QStringLiteral("DOMINGO") : QStringLiteral("SÁBADO");
        t << Trecho{10, blancos(7) + nome + blancos(domingo ? 21 : 23) + nome, -1, true} << Trecho{63, tracos(33)};
    } else if (mascaraUsuario) {
        t << Trecho{10, mascara};
    } else {
        t << Trecho{10, mascaraFixa()} << Trecho{63, tracos(33)};
    }
    return t;
}

Quadro FolhaPonto::corpo(const Ficha &empregado) const
{
    Quadro q;
    int l = 0;
    for (QDate d = periodo.inicio; d.isValid() && d <= periodo.fim; d = d.addDays(1)) {
        q << vazia(l) << dados(l + 1, linhaDoDia(d, empregado));
        l += 2;
    }
    q << separador(l) << dados(l + 1, {{2, QStringLiteral("OBSERVAÇÕES:") + tracos(82)}})
      << dados(l + 2, {{2, tracos(94)}}) << vazia(l + 3)
      << dados(l + 4, {{2, blancos(4) + tracos(37) + blancos(14) + tracos(38)}})
      << dados(l + 5, {{2, blancos(11) + QStringLiteral("VISTO DO SETOR PESSOAL") + blancos(31)
                               + QStringLiteral("VISTO DO ENCARREGADO")}})
      << vazia(l + 6) << regra(l + 7);
    return q;
}

void FolhaPonto::escreveEmpregado(kx::print::TextPrintJob &job, const Ficha &empregado, const Ficha &empresa)
{
    const Quadro cab = cabecalho(empregado, empresa);
    const int primeira = 2;
    const int inicioCorpo = primeira + cab.size();
    imprimeQuadro(job, moldura, cab, primeira);
    // The body goes on under the heading of a new page where it does not
    // fit: a day with its blank line, and the closing lines, are never split.
    const Quadro corpoFolha = corpo(empregado);
    const int fecho = corpoFolha.size() - 8;
    int linha = inicioCorpo;
    for (int i = 0; i < corpoFolha.size();) {
        const int bloco = i < fecho ? 2 : 8;
        if (linha + bloco - 1 > linhasPagina && linha > inicioCorpo) {
            job.newPage();
            imprimeQuadro(job, moldura, cab, primeira);
            linha = inicioCorpo;
        }
        for (int k = 0; k < bloco; ++k) {
            LinhaMoldura l = corpoFolha.at(i + k);
            l.linha = 0;
            imprimeQuadro(job, moldura, {l}, linha + k);
        }
        linha += bloco;
        i += bloco;
    }
}

} // namespace kx::payroll::documentos
