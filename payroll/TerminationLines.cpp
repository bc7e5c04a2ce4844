#include "payroll/TerminationLines.h"

#include <algorithm>
#include <cmath>

namespace kx::payroll {

namespace {

bool rescisaoLinhasRescisao(const EstadoCalculo &e)
{
    return e.tipo_calc == QLatin1String("R");
}

bool semAviso(const EmpregadoCalculo &emp)
{
    return emp.aviso.trimmed().isEmpty();
}

} // namespace

void linhasExperienciaAviso(EstadoCalculo &e, Passagem &p, const RotinaMedias &medias)
{
    if (!rescisaoLinhasRescisao(e))
        return;
    const EmpregadoCalculo &emp = p.emp;
    const QString aviso = emp.aviso.trimmed();
    const QString &cd = e.cd_fgts_causa;
    const bool simPergunta = p.opcoes.descontaAvisoSemAviso;
    const bool calcula = (aviso == QLatin1String("I") && cd != QLatin1String("S "))
                      || (p.opcoes.descontaAviso == QLatin1String("S") && cd != QLatin1String("S ") && !semAviso(emp))
                      || (semAviso(emp) && simPergunta);
    if (!calcula || !emp.admissao.isValid() || !emp.demissao.isValid())
        return;

    // without a first period there is no experience contract at all
    qint64 diasExperiencia = 0;
    bool emExperiencia = false;
    if (emp.exp1 > 0) {
        const QDate fim1 = emp.admissao.addDays(emp.exp1);
        const QDate fim2 = emp.admissao.addDays(emp.exp1 + qMax(emp.exp2, 0));
        if (emp.demissao <= fim1.addDays(-1)) {
            diasExperiencia = emp.demissao.addDays(1).daysTo(fim1);
            emExperiencia = true;
        } else if (emp.demissao <= fim2) {
            diasExperiencia = emp.demissao.addDays(1).daysTo(fim2);
            emExperiencia = true;
        }
    }
    if (medias)
        medias();
    e.valor_linha = 0;
    const double salario = e.salario_base + e.media_total;
    const ItemCalculo *item = nullptr;

    if (diasExperiencia > 0) {
        e.valor_linha = centavos(salario / 30 * diasExperiencia / 2);
        e.ref_linha = textoDias(diasExperiencia);
        e.comp_linha = QStringLiteral("50 %");
        if ((aviso == QLatin1String("I") && cd.startsWith(QLatin1Char('I'))) || (aviso == QLatin1String("I") && simPergunta)) {
            item = p.itens.primeiroDoGrupo(QStringLiteral("KR"));
            if (!item)
                throw ErroEntrada(QStringLiteral("IMPORTANTE !!\nNão possui nos proventos código com o\nGrupo de Provento = "
                                                 "Indeniz.Dias Faltantes-Recebidos(KR)\nAcertar no Cadastro de Proventos e "
                                                 "retorne"));
        }
        if ((aviso == QLatin1String("I") && cd.startsWith(QLatin1Char('J'))) || (semAviso(emp) && simPergunta)) {
            item = p.itens.primeiroDoGrupo(QStringLiteral("KD"));
            if (!item)
                throw ErroEntrada(QStringLiteral("IMPORTANTE !!\nNão possui nos proventos código com o\nGrupo de Provento = "
                                                 "Indeniz.Dias Faltantes-Descontado(KD)\nAcertar no Cadastro de Proventos e "
                                                 "retorne"));
        }
        if (aviso == QLatin1String("T"))
            e.valor_linha = 0;
    } else if (!emExperiencia) {
        double n = emp.diasAviso;
        if (aviso == QLatin1String("I") || (aviso == QLatin1String("T") && emp.diasAviso > 0)) {
            item = p.itens.primeiroDoGrupo(QStringLiteral("AI"));
            const bool horista = emp.codSalario == QLatin1String("H");
            e.valor_linha = centavos((emp.tipoContr == QLatin1String("4") && horista ? e.media_total : salario) / 30 * n);
            e.ref_linha = textoDias(n);
            e.comp_linha = QStringLiteral("     ");
            const QString causa = emp.causa.trimmed().left(2);
            if ((causa == QLatin1String("12") || causa == QLatin1String("13") || causa == QLatin1String("14")
                 || causa == QLatin1String("15"))
                && !horista) {
                e.comp_linha = QStringLiteral("50%");
                e.valor_linha = centavos(e.valor_linha / 2);
            }
        } else if (semAviso(emp)) {
            n = simPergunta ? 30 : 0;
            item = p.itens.primeiroDoGrupo(QStringLiteral("AT"));
            e.valor_linha = centavos(salario / 30 * n);
            e.ref_linha = textoDias(n);
            e.comp_linha = QStringLiteral("     ");
        }
    }
    if (item && e.valor_linha > 0) {
        somaBasesImpostos(e, item, e.valor_linha);
        gravaLinha(e, p, item->codch, e.valor_linha, e.ref_linha, e.comp_linha, e.tipo_calc);
    }
    e.comp_linha.clear();
}

void estimativaMultaFgts(EstadoCalculo &e, Passagem &p)
{
    const EmpregadoCalculo &emp = p.emp;
    const QString &cd = e.cd_fgts_causa;
    if (!rescisaoLinhasRescisao(e) || !(cd.startsWith(QLatin1Char('I')) || (cd == QLatin1String("L ") && !semAviso(emp))))
        return;
    const ItemCalculo *item = p.itens.primeiroDoGrupo(QStringLiteral("MF"));
    if (!item || !emp.admissao.isValid() || !emp.demissao.isValid())
        return;
    const qint64 dias = emp.admissao.daysTo(emp.demissao) + (emp.aviso > QLatin1String("I") ? 30 : 0);
    const int meses = int(std::trunc(dias / 30.0));
    const double aliquota = (e.aliquota_fgts + p.im.adfgts) / 100;
    // The deposits of the contract: its stored bases where the months have
    // them; for the others the month's base with the 13th salary and the
    // vacation third it brings, 1/12 and 1/36 of it (Lei 8.036/1990 art. 15).
    Money bases;
    for (const double b : p.basesFgts)
        bases += Money::of(b);
    const int semBase = std::max(0, meses - int(p.basesFgts.size()));
    bases += Money::of(e.base_he) * semBase * 10 / 9;
    const double D = (bases * aliquota).toDouble();
    double valor = 0;
    QString ref;
    if (p.cfg.fpas.trimmed() == QLatin1String("604")) {
        valor = D * 0.4;
        ref = QStringLiteral("40 %");
    } else if (cd == QLatin1String("I1")) {
        valor = D * p.im.mufgts / 100;
        ref = textoNumero(std::trunc(p.im.mufgts)) + QLatin1Char('%');
    } else if (cd == QLatin1String("I2") || cd == QLatin1String("I5")) {
        valor = D * 0.2;
        ref = QStringLiteral("20 %");
    } else if (cd == QLatin1String("I3")) {
        ref = QStringLiteral("0 %");
    } else if (cd == QLatin1String("I4") || cd == QLatin1String("L ")) {
        valor = D * 0.4;
        ref = QStringLiteral("40 %");
    }
    valor = centavos(valor);
    const bool intermitente = emp.tipoContr == QLatin1String("4");
    if (intermitente)
        valor = centavos(e.total_sh_intermitente * aliquota * 0.2);
    if (valor > 0)
        gravaLinha(e, p, item->codch, valor, ref, QStringLiteral("      "),
                   intermitente ? e.tipo_calc : QStringLiteral(" "));
}

void indenizacaoDissidio(EstadoCalculo &e, Passagem &p)
{
    const EmpregadoCalculo &emp = p.emp;
    const QString mes = p.cfg.mesDissidio.trimmed();
    if (!rescisaoLinhasRescisao(e) || mes.isEmpty() || !emp.demissao.isValid())
        return;
    if (!e.cd_fgts_causa.startsWith(QLatin1Char('I')) && !emp.aviso.left(1).toUpper().startsWith(QLatin1Char('I')))
        return;
    bool ok = false;
    const int dissidio = mes.toInt(&ok);
    if (!ok || dissidio < 1 || dissidio > 12)
        return;
    if (emp.demissao.month() == (dissidio == 1 ? 12 : dissidio - 1))
        gravaLinha(e, p, p.itens.codigoDoGrupo(QStringLiteral("AC"), QStringLiteral("405")), e.salario_base, QString(),
                   QString(), e.tipo_calc);
}

} // namespace kx::payroll
