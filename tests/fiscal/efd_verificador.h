#pragma once

#include <QByteArray>
#include <QDate>
#include <QHash>
#include <QRegularExpression>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

// The frame every SPED file must have, whatever its data: lines ended by CR
// LF, opened and closed by "|", the blocks in their order, each opened by its
// X001 (0000 for block 0) and closed by its X990 with the block's lines, one
// 9900 per record type with the lines of that type, 9990 with the lines of
// block 9 and 9999 with the file's.
inline QStringList verificaMoldura(const QByteArray &bytes, const QString &ordem)
{
    QStringList faltas;
    if (!bytes.endsWith("\r\n"))
        faltas << QStringLiteral("o arquivo não termina em CR LF");
    QList<QByteArray> brutas = bytes.split('\n');
    if (!brutas.isEmpty() && brutas.constLast().isEmpty())
        brutas.removeLast();

    QHash<QString, int> porTipo;
    QHash<QChar, int> porBloco;
    QList<QPair<QString, int>> contagens;
    int ultimoBloco = -1;
    bool aberto = false;
    bool fim = false;
    for (int i = 0; i < brutas.size(); ++i) {
        QByteArray b = brutas.at(i);
        const QString onde = QStringLiteral("linha %1: ").arg(i + 1);
        if (!b.endsWith('\r'))
            faltas << onde + QStringLiteral("sem CR LF");
        else
            b.chop(1);
        const QString linha = QString::fromLatin1(b);
        if (fim)
            faltas << onde + QStringLiteral("depois do 9999");
        if (linha.size() < 6 || !linha.startsWith(QLatin1Char('|')) || !linha.endsWith(QLatin1Char('|'))) {
            faltas << onde + QStringLiteral("não abre e fecha com |: ") + linha;
            continue;
        }
        const QStringList campos = linha.mid(1, linha.size() - 2).split(QLatin1Char('|'));
        const QString reg = campos.at(0);
        const QChar bloco = reg.at(0);
        const int indice = ordem.indexOf(bloco);
        if (reg.size() != 4 || indice < 0) {
            faltas << onde + QStringLiteral("registro desconhecido ") + reg;
            continue;
        }
        if (indice != ultimoBloco) {
            if (aberto)
                faltas << onde + QStringLiteral("bloco anterior sem encerramento");
            if (indice < ultimoBloco)
                faltas << onde + QStringLiteral("bloco fora de ordem ") + reg;
            const QString abertura = bloco == QLatin1Char('0') ? QStringLiteral("0000") : QString(bloco) + QStringLiteral("001");
            if (reg != abertura)
                faltas << onde + QStringLiteral("bloco aberto por ") + reg;
            ultimoBloco = indice;
            aberto = true;
        }
        ++porTipo[reg];
        ++porBloco[bloco];
        const int valor = campos.size() > 1 ? campos.at(1).toInt() : -1;
        if (reg == QLatin1String("9990")) {
            // Block 9 counts the 9999 that follows.
            if (valor != porBloco.value(bloco) + 1)
                faltas << onde + QStringLiteral("9990 com %1, o bloco tem %2").arg(valor).arg(porBloco.value(bloco) + 1);
        } else if (reg.endsWith(QLatin1String("990"))) {
            if (valor != porBloco.value(bloco))
                faltas << onde + QStringLiteral("%1 com %2, o bloco tem %3").arg(reg).arg(valor).arg(porBloco.value(bloco));
            aberto = false;
        } else if (reg == QLatin1String("9900")) {
            if (campos.size() != 3)
                faltas << onde + QStringLiteral("9900 com %1 campos").arg(campos.size());
            else
                contagens.append({campos.at(1), campos.at(2).toInt()});
        } else if (reg == QLatin1String("9999")) {
            if (valor != brutas.size())
                faltas << onde + QStringLiteral("9999 com %1, o arquivo tem %2").arg(valor).arg(brutas.size());
            fim = true;
            aberto = false;
        }
    }
    if (!fim)
        faltas << QStringLiteral("sem 9999");
    QHash<QString, int> declarados;
    for (const auto &[reg, qtd] : std::as_const(contagens)) {
        if (declarados.contains(reg))
            faltas << QStringLiteral("9900 repetido para ") + reg;
        declarados.insert(reg, qtd);
        if (porTipo.value(reg) != qtd)
            faltas << QStringLiteral("9900 de %1 com %2, o arquivo tem %3").arg(reg).arg(qtd).arg(porTipo.value(reg));
    }
    for (auto it = porTipo.cbegin(); it != porTipo.cend(); ++it)
        if (!declarados.contains(it.key()))
            faltas << QStringLiteral("sem 9900 para ") + it.key();
    return faltas;
}

// What the published layouts say of the records these files carry: each
// record's parent (one of them; none for the records that open and close a
// block) in the layout's order of records, and the fields (numbered as the
// layouts number them, REG being 1) that hold a date ddmmyyyy or an amount
// with a decimal comma.
struct LeiauteSped
{
    struct Registro
    {
        const char *reg;
        QStringList pais;
        QList<int> datas, valores;
    };
    QList<Registro> registros;
};

inline const LeiauteSped &leiauteSped(const QString &ordem)
{
    using R = LeiauteSped::Registro;
    static const LeiauteSped efd{{
        R{"0000", {}, {4, 5}, {}}, R{"0001", {}, {}, {}}, R{"0002", {"0001"}, {}, {}}, R{"0005", {"0001"}, {}, {}},
        R{"0100", {"0001"}, {}, {}}, R{"0150", {"0001"}, {}, {}}, R{"0190", {"0001"}, {}, {}},
        R{"0200", {"0001"}, {}, {}}, R{"0400", {"0001"}, {}, {}}, R{"0990", {}, {}, {}},
        R{"B001", {}, {}, {}}, R{"B990", {}, {}, {}},
        R{"C001", {}, {}, {}},
        R{"C100", {"C001"}, {10, 11}, {12, 14, 15, 16, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29}},
        R{"C170", {"C100"}, {}, {5, 7, 8, 13, 14, 15, 16, 17, 18, 22, 23, 24}},
        R{"C190", {"C100"}, {}, {4, 5, 6, 7, 8, 9, 10, 11}},
        R{"C400", {"C001"}, {}, {}}, R{"C405", {"C400"}, {2}, {6, 7}}, R{"C420", {"C405"}, {}, {3}},
        R{"C460", {"C405"}, {5}, {6, 7, 8}}, R{"C470", {"C460"}, {}, {3, 4, 6, 9}},
        R{"C490", {"C405"}, {}, {4, 5, 6, 7}}, R{"C990", {}, {}, {}},
        R{"D001", {}, {}, {}}, R{"D100", {"D001"}, {11, 12}, {15, 16, 18, 19, 20, 21}},
        R{"D190", {"D100"}, {}, {4, 5, 6, 7, 8}}, R{"D990", {}, {}, {}},
        R{"E001", {}, {}, {}}, R{"E100", {"E001"}, {2, 3}, {}},
        R{"E110", {"E100"}, {}, {2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}},
        R{"E116", {"E110"}, {4}, {3}}, R{"E500", {"E001"}, {3, 4}, {}}, R{"E510", {"E500"}, {}, {4, 5, 6}},
        R{"E520", {"E500"}, {}, {2, 3, 4, 5, 6, 7, 8}}, R{"E990", {}, {}, {}},
        R{"G001", {}, {}, {}}, R{"G990", {}, {}, {}},
        R{"H001", {}, {}, {}}, R{"H005", {"H001"}, {2}, {3}}, R{"H010", {"H005"}, {}, {4, 5, 6}}, R{"H990", {}, {}, {}},
        R{"K001", {}, {}, {}}, R{"K990", {}, {}, {}},
        R{"1001", {}, {}, {}}, R{"1010", {"1001"}, {}, {}}, R{"1990", {}, {}, {}},
        R{"9001", {}, {}, {}}, R{"9900", {"9001"}, {}, {}}, R{"9990", {}, {}, {}}, R{"9999", {}, {}, {}},
    }};
    // The ECD and the FCONT (whose accounts hang from I001 directly).
    static const LeiauteSped ecd{{
        R{"0000", {}, {3, 4}, {}}, R{"0001", {}, {}, {}}, R{"0007", {"0001"}, {}, {}}, R{"0035", {"0001"}, {}, {}},
        R{"0990", {}, {}, {}},
        R{"I001", {}, {}, {}}, R{"I010", {"I001"}, {}, {}}, R{"I012", {"I010"}, {}, {}}, R{"I015", {"I012"}, {}, {}},
        R{"I030", {"I010"}, {}, {}}, R{"I050", {"I010", "I001"}, {2}, {}}, R{"I051", {"I050"}, {}, {}},
        R{"I052", {"I050"}, {}, {}}, R{"I100", {"I010", "I001"}, {}, {}},
        R{"I150", {"I010", "I001"}, {2, 3}, {}}, R{"I155", {"I150"}, {}, {4, 6, 7, 8}}, R{"I156", {"I155"}, {}, {}},
        R{"I200", {"I010", "I001"}, {3}, {4}}, R{"I250", {"I200"}, {}, {4}}, R{"I256", {"I250"}, {}, {}},
        R{"I350", {"I010", "I001"}, {2}, {}}, R{"I355", {"I350"}, {}, {4}}, R{"I356", {"I355"}, {}, {}},
        R{"I990", {}, {}, {}},
        R{"J001", {}, {}, {}}, R{"J005", {"J001"}, {2, 3}, {}}, R{"J100", {"J005"}, {}, {}},
        R{"J150", {"J005"}, {}, {}}, R{"J210", {"J005"}, {}, {}}, R{"J800", {"J001"}, {}, {}},
        R{"J801", {"J001"}, {}, {}}, R{"J900", {"J001"}, {}, {}}, R{"J930", {"J900", "J001"}, {}, {}},
        R{"J932", {"J900"}, {}, {}}, R{"J990", {}, {}, {}},
        R{"9001", {}, {}, {}}, R{"9900", {"9001"}, {}, {}}, R{"9990", {}, {}, {}}, R{"9999", {}, {}, {}},
    }};
    static const LeiauteSped ecf{{
        R{"0000", {}, {9, 10, 11}, {}}, R{"0001", {}, {}, {}}, R{"0010", {"0001"}, {}, {}},
        R{"0020", {"0001"}, {}, {}}, R{"0030", {"0001"}, {}, {}}, R{"0930", {"0001"}, {}, {}}, R{"0990", {}, {}, {}},
        R{"P001", {}, {}, {}}, R{"P030", {"P001"}, {2, 3}, {}}, R{"P100", {"P030"}, {}, {}},
        R{"P130", {"P030"}, {}, {}}, R{"P150", {"P030"}, {}, {}}, R{"P200", {"P030"}, {}, {4}},
        R{"P230", {"P030"}, {}, {}}, R{"P300", {"P030"}, {}, {4}}, R{"P400", {"P030"}, {}, {4}},
        R{"P500", {"P030"}, {}, {4}}, R{"P990", {}, {}, {}},
        R{"Q001", {}, {}, {}}, R{"Q100", {"Q001"}, {2}, {5, 6, 7}}, R{"Q990", {}, {}, {}},
        R{"Y001", {}, {}, {}}, R{"Y600", {"Y001"}, {2, 3}, {9, 10, 13, 17}}, R{"Y612", {"Y001"}, {}, {5, 7}},
        R{"Y990", {}, {}, {}},
        R{"9001", {}, {}, {}}, R{"9900", {"9001"}, {}, {}}, R{"9990", {}, {}, {}}, R{"9999", {}, {}, {}},
    }};
    if (ordem == QLatin1String("0IJ9"))
        return ecd;
    if (ordem.contains(QLatin1Char('P')))
        return ecf;
    return efd;
}

// What the layout says inside the blocks: each record under its parent and
// the children of a parent in the layout's order; dates as ddmmyyyy and
// amounts with a decimal comma, no date written otherwise anywhere; and, in
// the EFD ICMS/IPI, each C100's VL_DOC equal to the sum of its C190 VL_OPR.
inline QStringList verificaConteudo(const QByteArray &bytes, const QString &ordem)
{
    const LeiauteSped &leiaute = leiauteSped(ordem);
    QHash<QString, int> indice;
    for (int i = 0; i < leiaute.registros.size(); ++i)
        indice.insert(QString::fromLatin1(leiaute.registros.at(i).reg), i);
    static const QRegularExpression data(QStringLiteral("^[0-9]{8}$"));
    static const QRegularExpression valor(QStringLiteral("^-?[0-9]+(,[0-9]+)?$"));
    static const QRegularExpression outraData(QStringLiteral("^([0-9]{2}/[0-9]{2}/[0-9]{4}|[0-9]{4}-[0-9]{2}-[0-9]{2})"));
    const auto centavos = [](const QString &v) {
        const bool negativo = v.startsWith(QLatin1Char('-'));
        const QStringList partes = v.mid(negativo ? 1 : 0).split(QLatin1Char(','));
        const qint64 c = partes.at(0).toLongLong() * 100
                         + (partes.size() > 1 ? partes.at(1).leftJustified(2, QLatin1Char('0')).left(2).toLongLong() : 0);
        return negativo ? -c : c;
    };

    QStringList faltas;
    // The open records, innermost last, each with the layout index of its
    // last child.
    struct Aberto
    {
        QString reg;
        int ultimoFilho;
    };
    QList<Aberto> pilha;
    // The C100 being summed: its line, VL_DOC and the sum of its C190.
    int linhaC100 = 0;
    qint64 vlDoc = 0, somaC190 = 0;
    bool conferindo = false;
    const auto fechaC100 = [&] {
        if (conferindo && vlDoc != somaC190)
            faltas << QStringLiteral("linha %1: C100 com VL_DOC %2, soma dos C190 %3").arg(linhaC100).arg(vlDoc).arg(somaC190);
        conferindo = false;
    };

    const QList<QByteArray> brutas = bytes.split('\n');
    for (int i = 0; i < brutas.size(); ++i) {
        const QString linha = QString::fromLatin1(brutas.at(i).trimmed());
        if (linha.size() < 6)
            continue;
        const QString onde = QStringLiteral("linha %1: ").arg(i + 1);
        const QStringList campos = linha.mid(1, linha.size() - 2).split(QLatin1Char('|'));
        const QString reg = campos.at(0);
        for (int c = 1; c < campos.size(); ++c)
            if (outraData.match(campos.at(c)).hasMatch())
                faltas << onde + QStringLiteral("%1 com data fora de ddmmaaaa no campo %2: %3").arg(reg).arg(c + 1).arg(campos.at(c));

        if (reg == QLatin1String("C100") || reg.endsWith(QLatin1String("990")))
            fechaC100();
        const auto it = indice.constFind(reg);
        if (it == indice.cend())
            continue;
        const LeiauteSped::Registro &r = leiaute.registros.at(it.value());
        for (int n : r.datas)
            if (n - 1 < campos.size() && !campos.at(n - 1).isEmpty()
                && (!data.match(campos.at(n - 1)).hasMatch()
                    || !QDate::fromString(campos.at(n - 1), QStringLiteral("ddMMyyyy")).isValid()))
                faltas << onde + QStringLiteral("%1 campo %2 não é data ddmmaaaa: %3").arg(reg).arg(n).arg(campos.at(n - 1));
        for (int n : r.valores)
            if (n - 1 < campos.size() && !campos.at(n - 1).isEmpty() && !valor.match(campos.at(n - 1)).hasMatch())
                faltas << onde + QStringLiteral("%1 campo %2 não é valor com vírgula: %3").arg(reg).arg(n).arg(campos.at(n - 1));

        if (r.pais.isEmpty()) {
            pilha = {Aberto{reg, -1}};
        } else {
            qsizetype p = pilha.size() - 1;
            while (p >= 0 && !r.pais.contains(pilha.at(p).reg))
                --p;
            if (p < 0) {
                faltas << onde + QStringLiteral("%1 fora de %2").arg(reg, r.pais.join(QLatin1Char('/')));
            } else {
                pilha.resize(p + 1);
                Aberto &pai = pilha[p];
                if (pai.ultimoFilho > it.value())
                    faltas << onde + QStringLiteral("%1 depois de %2 sob %3")
                                         .arg(reg, QString::fromLatin1(leiaute.registros.at(pai.ultimoFilho).reg), pai.reg);
                pai.ultimoFilho = std::max(pai.ultimoFilho, it.value());
                pilha.append(Aberto{reg, -1});
            }
        }

        if (&leiaute != &leiauteSped(QStringLiteral("0BCDEGHK19")))
            continue;
        if (reg == QLatin1String("C100")) {
            // A cancelled, denied or unused number carries no values.
            static const QStringList semValores{QStringLiteral("02"), QStringLiteral("03"), QStringLiteral("04"),
                                                QStringLiteral("05")};
            conferindo = campos.size() > 11 && !semValores.contains(campos.at(5));
            linhaC100 = i + 1;
            vlDoc = conferindo ? centavos(campos.at(11)) : 0;
            somaC190 = 0;
        } else if (reg == QLatin1String("C190") && conferindo && campos.size() > 4) {
            somaC190 += centavos(campos.at(4));
        }
    }
    fechaC100();
    return faltas;
}

// The structure every SPED file must have, whatever its data: its frame and
// what the layout says inside the blocks. The faults found; none when the
// file is sound. The EFD ICMS/IPI's blocks by default; the ECD and FCONT
// ("0IJ9") and the ECF ("0CEJKLMNPQTUXY9") with their own.
inline QStringList verificaEfd(const QByteArray &bytes, const QString &ordem = QStringLiteral("0BCDEGHK19"))
{
    return verificaMoldura(bytes, ordem) + verificaConteudo(bytes, ordem);
}

// The codes the documents of an EFD ICMS/IPI file refer to that block 0 does
// not list: participants of C100 and D100, items of C170, C470 and H010,
// natures of C170.
inline QStringList verificaReferencias(const QByteArray &bytes)
{
    QHash<QString, QStringList> listados;
    QList<QStringList> linhas;
    for (QByteArray b : bytes.split('\n')) {
        b = b.trimmed();
        if (b.size() < 6)
            continue;
        const QStringList campos = QString::fromLatin1(b.mid(1, b.size() - 2)).split(QLatin1Char('|'));
        if (campos.size() > 1 && campos.at(0).startsWith(QLatin1Char('0')))
            listados[campos.at(0)] << campos.at(1);
        linhas << campos;
    }
    const struct
    {
        const char *reg;
        int campo;
        const char *cadastro;
    } referencias[] = {{"C100", 3, "0150"}, {"C170", 2, "0200"}, {"C170", 11, "0400"}, {"C470", 1, "0200"},
                       {"D100", 3, "0150"}, {"H010", 1, "0200"}};
    QStringList faltas;
    for (const QStringList &c : std::as_const(linhas))
        for (const auto &r : referencias)
            if (c.at(0) == QLatin1String(r.reg) && c.size() > r.campo && !c.at(r.campo).isEmpty()
                && !listados.value(QLatin1String(r.cadastro)).contains(c.at(r.campo)))
                faltas << QStringLiteral("%1 refere %2 sem %3").arg(QLatin1String(r.reg), c.at(r.campo),
                                                                    QLatin1String(r.cadastro));
    return faltas;
}
