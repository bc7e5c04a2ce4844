#include "fiscal/RegrasLancamento.h"

#include "common/NumberFormat.h"

#include <cmath>

namespace kx::fiscal {

namespace {
// Guards a truncation against a product such as 17 × 10.6 landing a hair
// below the whole number it is.
constexpr double Folga = 1e-7;
} // namespace

QString erroDia(const QString &dia, const QString &mesAno)
{
    const QString t = dia.trimmed();
    if (t.isEmpty())
        return MsgDiaObrigatorio;
    bool ok = false;
    const int d = t.toInt(&ok);
    if (!ok || d < 1 || d > 31)
        return MsgDiaInvalido;
    const QDate primeiro = QDate::fromString(QStringLiteral("01/") + mesAno.trimmed(), QStringLiteral("dd/MM/yyyy"));
    if (primeiro.isValid() && d > primeiro.daysInMonth())
        return MsgDiaInvalido;
    return {};
}

bool codigoAliquota(const QString &st)
{
    return !st.isEmpty() && st.at(0).isDigit();
}

QString codigoDaSituacao(const QString &textoLista)
{
    const QString quatro = textoLista.left(4);
    const int branco = quatro.indexOf(QLatin1Char(' '));
    return branco < 0 ? quatro : quatro.left(branco);
}

double aliquotaProposta(const QString &st, bool entrada)
{
    if (codigoAliquota(st))
        return st.toDouble() / 100.0;
    if (entrada && st.toUpper() == QLatin1String("FRET"))
        return 7.0;
    return 0;
}

double icmsProposto(const QString &st, double valor)
{
    if (!codigoAliquota(st))
        return 0;
    return std::trunc(st.toDouble() / 100.0 * valor + Folga) / 100.0;
}

double icmsDaAliquota(double valor, double aliquota)
{
    return RoundHalfEven(valor * aliquota, 0) / 100.0;
}

double diferencaApos(double diferenca, double valor)
{
    return RoundHalfEven(RoundHalfEven(diferenca) - RoundHalfEven(valor));
}

bool cfopValido(const QString &cfop, bool entrada)
{
    const QString t = cfop.trimmed();
    if (t.size() != 5 || t.at(1) != QLatin1Char('.') || !t.at(0).isDigit())
        return false;
    for (int i : {2, 3, 4})
        if (!t.at(i).isDigit())
            return false;
    const int grupo = t.at(0).digitValue();
    return entrada ? grupo >= 1 && grupo <= 3 : grupo >= 5 && grupo <= 7;
}

bool cfopForaDoEstado(const QString &cfop, bool mesmoEstado)
{
    const QString t = cfop.trimmed();
    if (t.isEmpty())
        return false;
    const int grupo = t.at(0).digitValue();
    const bool interno = grupo == 1 || grupo == 5;
    const bool externo = grupo == 2 || grupo == 6;
    return (interno && !mesmoEstado) || (externo && mesmoEstado);
}

QString mensagemDiferenca(double valorc, double somaLinhas)
{
    const double falta = RoundHalfEven(RoundHalfEven(valorc) - RoundHalfEven(somaLinhas));
    if (falta > 0)
        return MsgDiferenca + QStringLiteral("\nFalta lançar: ") + FormatFloat(QStringLiteral("#,##0.00"), falta);
    if (falta < 0)
        return MsgLinhasExcedem + QStringLiteral("\nExcesso: ") + FormatFloat(QStringLiteral("#,##0.00"), -falta);
    return {};
}

QString situacaoPadrao(bool entrada, bool mesmoEstado)
{
    if (mesmoEstado)
        return QStringLiteral("1700");
    return entrada ? QStringLiteral("0700") : QStringLiteral("1200");
}

QString colunaCfopPadrao(bool entrada, bool mesmoEstado, bool ipi)
{
    QString c = QStringLiteral("C");
    c += ipi ? QLatin1Char('I') : QLatin1Char('F');
    c += entrada ? QLatin1Char('E') : QLatin1Char('S');
    c += mesmoEstado ? QLatin1Char('D') : QLatin1Char('F');
    return c;
}

bool especieTransporte(const QString &especie)
{
    const QString t = especie.trimmed().toUpper();
    return t.startsWith(QLatin1String("CTRC")) || t.startsWith(QLatin1String("DACT"))
           || t.startsWith(QLatin1String("CTE"));
}

QString cifFob(int indiceFrete)
{
    switch (indiceFrete) {
    case 0:
        return QStringLiteral("1");
    case 1:
        return QStringLiteral("2");
    default:
        return QStringLiteral("0");
    }
}

int indiceFrete(const QString &cifFob)
{
    if (cifFob == QLatin1String("1"))
        return 0;
    if (cifFob == QLatin1String("2"))
        return 1;
    return 2;
}

int reducoesBaseFederal(const QString &st, bool fiscalStImp)
{
    const QString u = st.trimmed().toUpper();
    int n = 0;
    const QString tres = u.left(3);
    if (tres == QLatin1String("DES") || tres == QLatin1String("DEV") || tres == QLatin1String("CAN"))
        ++n;
    if (fiscalStImp && u.startsWith(QLatin1Char('F')))
        ++n;
    return n;
}

QString codIr(const ImpostosFederais &i)
{
    QString r;
    if (i.simples)
        r += QLatin1Char('S');
    if (i.pis)
        r += QLatin1Char('P');
    if (i.cofins)
        r += QLatin1Char('C');
    if (i.csll)
        r += QLatin1Char('L');
    if (i.irpj)
        r += QLatin1Char('I');
    return r;
}

ImpostosFederais impostosDoCodIr(const QString &codIr)
{
    const QString c = codIr.left(5).toUpper();
    return {.simples = c.contains(QLatin1Char('S')),
            .pis = c.contains(QLatin1Char('P')),
            .cofins = c.contains(QLatin1Char('C')),
            .csll = c.contains(QLatin1Char('L')),
            .irpj = c.contains(QLatin1Char('I'))};
}

QString nomeParcela(const QString &nnf, int k)
{
    const QString sufixo = QLatin1Char('-') + QString::number(k);
    const QString numero = nnf.trimmed();
    const int cabe = qMax(0, 8 - int(sufixo.size()));
    return numero.right(cabe) + sufixo;
}

QList<Parcela> parcelas(const QString &nnf, double total, const QDate &base, int n, int primVenc, int intervalo)
{
    QList<Parcela> r;
    if (n <= 0)
        return r;
    const int primeiro = primVenc == 0 ? 0 : 1;
    const double parte = RoundHalfEven(total / n);
    double soma = 0;
    for (int i = 0; i < n; ++i) {
        const int k = primeiro + i;
        Parcela p;
        p.dup = nomeParcela(nnf, k);
        p.vencimento = primVenc > 0 ? base.addDays(primVenc + qint64(intervalo) * (k - 1))
                                    : base.addDays(qint64(intervalo) * k);
        soma = RoundHalfEven(soma + parte);
        p.valor = i == n - 1 ? RoundHalfEven(parte + (total - soma)) : parte;
        r << p;
    }
    return r;
}

QString proximoNumero(bool novaSaida, bool nfFinal, const QString &nnf, const QString &nnff)
{
    if (!novaSaida)
        return {};
    const QString origem = nfFinal ? nnff.trimmed() : nnf.trimmed();
    bool ok = false;
    const qint64 n = origem.toLongLong(&ok);
    if (!ok)
        return {};
    return QString::number(n + 1);
}

QDate inicioDecendio(const QDate &hoje, int opcao)
{
    const QDate mes = hoje.addDays(-12);
    const int dia = opcao == 2 ? 11 : opcao == 3 ? 21 : 1;
    return QDate(mes.year(), mes.month(), dia);
}

QString codigoBem(const QString &dia, const QString &mesAno, int ordem)
{
    const QString numero = QString::number(ordem).rightJustified(4, QLatin1Char('0'));
    const QString d = dia.trimmed().rightJustified(2, QLatin1Char('0'));
    const QString m = mesAno.left(2);
    QString codigo = d + QLatin1Char('/') + m + QLatin1Char('-') + numero;
    if (codigo.size() > 10)
        codigo = d + m + QLatin1Char('-') + numero;
    if (codigo.size() > 10)
        codigo = numero.right(10);
    return codigo;
}

Verificacao verifica(double valorc, const QList<LinhaVerificada> &linhas, bool saida, bool fiscalStImp)
{
    Verificacao v;
    double soma = 0;
    for (const LinhaVerificada &l : linhas) {
        const double vap = l.vap > 0 ? RoundHalfEven(l.vap) : l.vap;
        soma += vap;
        if (saida) {
            const QString u = l.st.trimmed().toUpper();
            const QString tres = u.left(3);
            if (tres == QLatin1String("DES") || tres == QLatin1String("DEV") || tres == QLatin1String("CAN")
                || (fiscalStImp && u.startsWith(QLatin1Char('F'))))
                v.excluido += vap;
        }
    }
    v.excluido = RoundHalfEven(v.excluido);
    v.valorc = qint64(std::trunc(valorc + Folga));
    v.soma = qint64(std::trunc(RoundHalfEven(soma) + Folga));
    return v;
}

QString linhaVerificacao(const QString &prefixo, const QDate &data, const QString &enf, const QString &nnf,
                         const Verificacao &v)
{
    const QString cinco(5, QLatin1Char(' '));
    return prefixo + data.toString(QStringLiteral("dd/MM/yyyy")) + QLatin1Char(' ') + enf + QLatin1Char(' ') + nnf
           + QLatin1Char(' ') + QString::number(v.valorc) + cinco + QString::number(v.soma) + cinco
           + QString::number(v.valorc - v.soma);
}

} // namespace kx::fiscal
