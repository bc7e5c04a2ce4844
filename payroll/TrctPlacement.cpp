#include "payroll/TrctPlacement.h"

#include "common/NumberFormat.h"
#include "common/TextRoutines.h"

namespace kx::payroll::rescisao {

namespace {

QString dataPosicao(const QDate &d)
{
    return d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy")) : QString();
}

bool comecaPosicao(const QString &descricao, std::initializer_list<const char *> prefixos)
{
    for (const char *p : prefixos)
        if (descricao.startsWith(QString::fromUtf8(p)))
            return true;
    return false;
}

// The number before the "/" of a twelfths text, when the "/" is its second
// or third character.
int numeroDosAvos(const QString &texto, int *barra = nullptr)
{
    const int b = texto.indexOf(QLatin1Char('/'));
    if (barra)
        *barra = b;
    return b == 1 || b == 2 ? texto.left(b).toInt() : -1;
}

class Colocacao
{
public:
    Colocacao(ModeloTrct &m, const OpcoesTrct &o) : m(m), o(o) {}

    void coloca(const LinhaTrct &l);

private:
    void soma(const QString &campo, double valor) { m.campos[campo] += valor; }
    bool vazio(const QString &campo) const { return !(m.campos.value(campo) != 0); }
    void avos(const QString &campo, const QString &chave, const LinhaTrct &l);
    void horasExtras(const LinhaTrct &l);
    void avisoIndenizado(const LinhaTrct &l);
    void numerada(QList<LinhaNumerada> &lista, int primeira, const QString &texto, double valor);
    int proximoNumero(const QList<LinhaNumerada> &lista, int primeira) const
    {
        return primeira + lista.size() % LinhasPorPagina;
    }

    ModeloTrct &m;
    const OpcoesTrct &o;
};

void Colocacao::numerada(QList<LinhaNumerada> &lista, int primeira, const QString &texto, double valor)
{
    lista.append({proximoNumero(lista, primeira), texto, valor});
}

void Colocacao::avos(const QString &campo, const QString &chave, const LinhaTrct &l)
{
    const QString referencia = l.referencia.trimmed();
    if (vazio(campo)) {
        m.legendas[chave] = referencia + QStringLiteral(" avos");
    } else {
        const int n = numeroDosAvos(referencia);
        int barra = -1;
        const QString atual = m.legendas.value(chave);
        const int somados = numeroDosAvos(atual, &barra);
        if (n >= 0 && somados >= 0)
            m.legendas[chave] = QString::number(somados + n) + atual.mid(barra);
    }
    soma(campo, l.valor);
}

void Colocacao::horasExtras(const LinhaTrct &l)
{
    const QString descricao = l.descricao.trimmed();
    if (vazio(QStringLiteral("56.1")) && l.un.trimmed() != QLatin1String("F")) {
        soma(QStringLiteral("56.1"), l.valor);
        m.legendas[legenda::Horas561] = l.referencia.trimmed();
        m.legendas[legenda::Perc561] = Right(descricao, 5).trimmed();
        return;
    }
    const bool segunda = vazio(QStringLiteral("56.2"));
    const QString campo = segunda ? QStringLiteral("56.2") : QStringLiteral("56.3");
    soma(campo, l.valor);
    const QString &titulo = segunda ? legenda::Titulo562 : legenda::Titulo563;
    const QString &horas = segunda ? legenda::Horas562 : legenda::Horas563;
    if (descricao.toUpper() == QLatin1String("DOMINGOS E FERIADOS")) {
        m.legendas[titulo] = campo + QStringLiteral(" DOMINGOS E");
        m.legendas[horas] = QStringLiteral("FERIADOS ") + l.referencia.trimmed();
    } else {
        m.legendas[titulo] = campo + QLatin1Char(' ') + descricao;
        m.legendas[horas] = l.referencia.trimmed() + QStringLiteral(" horas");
    }
}

void Colocacao::avisoIndenizado(const LinhaTrct &l)
{
    const int base = diasBaseAviso(o.tipoContrato);
    const int dias = o.diasAviso > 0 ? o.diasAviso : base;
    if (!o.avisoSeparado || dias <= base) {
        m.legendas[legenda::Aviso69] =
            QStringLiteral("Indenizado (%1 Dias)").arg(o.avisoSeparado ? base : dias);
        soma(QStringLiteral("69"), l.valor);
        return;
    }
    m.legendas[legenda::Aviso69] = QStringLiteral("Indenizado (%1 Dias)").arg(base);
    // The base part to the cent; the rest, so that both add up to the line.
    const double parteBase =
        o.aviso.trimmed() == QLatin1String("I") ? RoundHalfAway(l.valor / dias * base, 2) : 0.0;
    soma(QStringLiteral("69"), parteBase);
    const int numero = proximoNumero(m.proventos, PrimeiraLinhaProvento);
    numerada(m.proventos, PrimeiraLinhaProvento,
             QStringLiteral("%1   Aviso Indenizado Lei 12.506 de 11/10/2011 (%2 Dias)").arg(numero).arg(dias - base),
             RoundHalfAway(l.valor - parteBase, 2));
}

void Colocacao::coloca(const LinhaTrct &l)
{
    if (l.informativo || !(l.valor > 0))
        return;
    const QString g = l.gprov.trimmed();
    const QString d = l.descricao.trimmed().toUpper();
    auto grupo = [&g](const char *a, const char *b = nullptr) {
        return g == QLatin1String(a) || (b && g == QLatin1String(b));
    };
    if (grupo("AI")) {
        avisoIndenizado(l);
    } else if (grupo("SM", "SH")) {
        soma(QStringLiteral("50"), l.valor);
        m.legendas[legenda::Dias50] =
            l.referencia.trimmed() + (g == QLatin1String("SM") ? QStringLiteral("ias Salário") : QStringLiteral(" Horas"));
    } else if (grupo("R3")) {
        avos(QStringLiteral("63"), legenda::Avos63, l);
    } else if (grupo("DI")) {
        soma(QStringLiteral("70"), l.valor);
    } else if (grupo("FP")) {
        soma(QStringLiteral("71"), l.valor);
    } else if (grupo("FV")) {
        soma(QStringLiteral("66"), l.valor);
        m.legendas[legenda::Periodo66] = o.periodoVencidas;
    } else if (grupo("FI") && l.referencia.trimmed() != QLatin1String("12/12")
               && (l.referencia.indexOf(QLatin1Char('/')) == 1 || l.referencia.indexOf(QLatin1Char('/')) == 2)) {
        avos(QStringLiteral("65"), legenda::Avos65, l);
    } else if (grupo("F1", "F2")) {
        soma(QStringLiteral("68"), l.valor);
    } else if (grupo("SF")) {
        soma(QStringLiteral("62"), l.valor);
        m.legendas[legenda::Qtd62] = l.referencia.trimmed();
        m.legendas[legenda::Dias62] = l.comp.trimmed();
    } else if (grupo("AN")) {
        soma(QStringLiteral("55"), l.valor);
        m.legendas[legenda::Horas55] =
            (l.referencia.trimmed() + QStringLiteral("oras a") + Right(l.descricao.trimmed(), 5)).trimmed();
        m.legendas[legenda::Perc55].clear();
    } else if (d == QStringLiteral("COMISSÃO")) {
        soma(QStringLiteral("51"), l.valor);
    } else if (d == QStringLiteral("GRATIFICAÇÃO")) {
        soma(QStringLiteral("52"), l.valor);
    } else if (d.startsWith(QLatin1String("GORJETA"))) {
        soma(QStringLiteral("57"), l.valor);
    } else if (grupo("HE")) {
        horasExtras(l);
    } else if (d == QLatin1String("INSALUBRIDADE")) {
        soma(QStringLiteral("53"), l.valor);
        m.legendas[legenda::Perc53] = l.referencia.trimmed();
    } else if (d == QLatin1String("PERICULOSIDADE")) {
        soma(QStringLiteral("54"), l.valor);
        m.legendas[legenda::Perc54] = l.referencia.trimmed();
    } else if (grupo("RH")) {
        soma(QStringLiteral("58"), l.valor);
    } else if (d.startsWith(QLatin1String("REFLEXO"))) {
        soma(QStringLiteral("59"), l.valor);
    } else if (comecaPosicao(d, {"MULTA ART. 477", "MULTA ART.477", "MULTA ART 477"})) {
        soma(QStringLiteral("60"), l.valor);
    } else if (comecaPosicao(d, {"MULTA ART. 479", "MULTA ART.479", "MULTA ART 479"})) {
        soma(QStringLiteral("61"), l.valor);
    } else if (grupo("PA")) {
        soma(QStringLiteral("100"), l.valor);
    } else if (grupo("DA")) {
        soma(QStringLiteral("101"), l.valor);
    } else if (grupo("IN")) {
        const bool decimo = l.comp.left(2) == QLatin1String("13") || d == QStringLiteral("INSS-CONTRIBUIÇÃO - 13SAL");
        soma(decimo ? QStringLiteral("112.2") : QStringLiteral("112.1"), l.valor);
    } else if (grupo("IR")) {
        const bool decimo = l.comp.left(2) == QLatin1String("13") || d == QLatin1String("IR NA FONTE - 13SAL");
        soma(decimo ? QStringLiteral("114.2") : QStringLiteral("114.1"), l.valor);
    } else if (grupo("3D")) {
        soma(QStringLiteral("102"), l.valor);
    } else if (grupo("AT")) {
        soma(QStringLiteral("103"), l.valor);
    } else if (grupo("AS")) {
        soma(QStringLiteral("99"), l.valor);
    } else {
        const bool provento = l.rd.trimmed() == QLatin1String("R");
        QList<LinhaNumerada> &lista = provento ? m.proventos : m.descontos;
        const int primeira = provento ? PrimeiraLinhaProvento : PrimeiraLinhaDesconto;
        QString texto = QString::number(proximoNumero(lista, primeira)) + QLatin1Char(' ') + l.descricao.trimmed()
                        + QLatin1Char(' ') + l.comp.trimmed();
        if (!l.referencia.trimmed().isEmpty())
            texto += QLatin1Char('(') + l.referencia.trimmed() + QLatin1Char(')');
        numerada(lista, primeira, texto, l.valor);
        if (!provento && g == QLatin1String("FA"))
            m.legendas[legenda::Faltas50] =
                l.referencia.trimmed()
                + (l.un.trimmed() == QLatin1String("D") ? QStringLiteral(" d /faltas e DSR)")
                                                        : QStringLiteral(" h /faltas e DSR)"));
    }
}

double somaLinhas(const QList<LinhaNumerada> &linhas)
{
    double s = 0;
    for (const LinhaNumerada &l : linhas)
        s += l.valor;
    return s;
}

QList<LinhaNumerada> daPagina(const QList<LinhaNumerada> &linhas, int pagina)
{
    return linhas.mid((pagina - 1) * LinhasPorPagina, LinhasPorPagina);
}

} // namespace

int ModeloTrct::paginas() const
{
    const int maior = std::max(proventos.size(), descontos.size());
    return std::max(1, (maior + LinhasPorPagina - 1) / LinhasPorPagina);
}

QList<LinhaNumerada> ModeloTrct::proventosDaPagina(int pagina) const
{
    return daPagina(proventos, pagina);
}

QList<LinhaNumerada> ModeloTrct::descontosDaPagina(int pagina) const
{
    return daPagina(descontos, pagina);
}

const QStringList &camposBrutos()
{
    static const QStringList c = {"50", "51", "52", "53", "54", "55", "56.1", "56.2", "56.3", "57", "58", "59",
                                  "60", "61", "62", "63", "64", "65", "66", "68", "69", "70", "71", "99"};
    return c;
}

const QStringList &camposDeducoes()
{
    static const QStringList c = {"100", "101", "102", "103", "112.1", "112.2", "114.1", "114.2"};
    return c;
}

ModeloTrct preencheTrct(const QList<LinhaTrct> &linhas, const OpcoesTrct &opcoes)
{
    ModeloTrct m;
    Colocacao c(m, opcoes);
    for (const LinhaTrct &l : linhas)
        c.coloca(l);
    double bruto = somaLinhas(m.proventos), deducoes = somaLinhas(m.descontos);
    for (const QString &campo : camposBrutos())
        bruto += m.campo(campo);
    for (const QString &campo : camposDeducoes())
        deducoes += m.campo(campo);
    m.bruto = RoundHalfAway(bruto, 2);
    m.deducoes = RoundHalfAway(deducoes, 2);
    m.liquidoCalculado = RoundHalfAway(m.bruto - m.deducoes, 2);
    m.liquido = m.liquidoCalculado < 0 && opcoes.negativoZero ? 0.0 : m.liquidoCalculado;
    return m;
}

int diasBaseAviso(const QString &tipoContrato)
{
    return tipoContrato.trimmed() == QLatin1String("4") ? 15 : 30;
}

QString linhaLivre(int numero)
{
    return QString::number(numero).leftJustified(5, QLatin1Char(' '));
}

DatasTrct datasTrct(const QString &aviso, const QDate &dtaviso, const QDate &demissao, int diasAviso,
                    int escolhaData)
{
    DatasTrct d{dataPosicao(dtaviso), dataPosicao(demissao)};
    if (aviso.trimmed() != QLatin1String("I"))
        return d;
    if (escolhaData == 4)
        d.aviso.clear();
    switch (escolhaData) {
    case 0:
        d.afastamento = dataPosicao(dtaviso);
        break;
    case 1:
        d.afastamento = dtaviso.isValid() ? dataPosicao(dtaviso.addDays(30)) : QString();
        break;
    case 2:
        d.afastamento = dtaviso.isValid() ? dataPosicao(dtaviso.addDays(diasAviso)) : QString();
        break;
    default:
        break;
    }
    return d;
}

QString codigoAfastamento(const QString &causa, const QString &codsaque, const QString &cdFgts2,
                          DocumentoCausa documento)
{
    const QString c = causa.trimmed();
    QString codigo;
    if (c == QLatin1String("10") || (c == QLatin1String("20") && documento == DocumentoCausa::Trct))
        codigo = c + QStringLiteral(" - Não");
    else
        codigo = codsaque.trimmed();
    return codigo + QStringLiteral(" (") + cdFgts2.trimmed() + QLatin1Char(')');
}

QString tipoContrato(const QString &tipo)
{
    const QString t = tipo.trimmed();
    if (t == QLatin1String("1"))
        return QStringLiteral("1 - Contrato de trabalho por prazo indeterminado");
    if (t == QLatin1String("2"))
        return QStringLiteral("2-Contrato de trabalho por prazo determinado com cláusula assecuratória de direito "
                              "recíproco de rescisão antecipada");
    if (t == QLatin1String("3"))
        return QStringLiteral("3-Contrato de trabalho por prazo determinado sem cláusula assecuratória de direito "
                              "recíproco de rescisão antecipada");
    return QStringLiteral("4-Contrato de trabalho Intermitente (Sem dia e horário fixo de trabalho)");
}

bool maisDeUmAno(const QDate &admissao, const QDate &demissao)
{
    return admissao.isValid() && demissao.isValid() && admissao.daysTo(demissao) > 364;
}

bool perguntaSindicatoTrct(const QDate &admissao, const QDate &demissao)
{
    // Law 13.467/2017 ended the union's assistance at terminations from this day on.
    return maisDeUmAno(admissao, demissao) && demissao < QDate(2017, 11, 11);
}

double liquidoHomologacao(const QList<LinhaTrct> &linhas, bool negativoZero)
{
    double liquido = 0;
    for (const LinhaTrct &l : linhas) {
        if (l.informativo || !(l.valor > 0))
            continue;
        if (l.rd.trimmed() == QLatin1String("R"))
            liquido += l.valor;
        else if (l.rd.trimmed() == QLatin1String("D"))
            liquido -= l.valor;
    }
    liquido = RoundHalfAway(liquido, 2);
    return liquido < 0 && negativoZero ? 0.0 : liquido;
}

QString valorTexto(double valor)
{
    return FormatFloat(QStringLiteral("###,###,##0.00"), valor).trimmed();
}

} // namespace kx::payroll::rescisao
