#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

// The structure every EFD ICMS/IPI file must have, whatever its data: lines
// ended by CR LF, opened and closed by "|", the blocks in their order, each
// opened by its X001 (0000 for block 0) and closed by its X990 with the
// block's lines, one 9900 per record type with the lines of that type, 9990
// with the lines of block 9 and 9999 with the file's. The faults found; none
// when the file is sound. The other SPED files (the ECD's "0IJ9") share the
// frame with their own blocks.
inline QStringList verificaEfd(const QByteArray &bytes, const QString &ordem = QStringLiteral("0BCDEGHK19"))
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
