#include "office/AgendaTelefonica.h"

namespace kx::office {

namespace {

QString celulaAgenda(const QString &texto, int largura)
{
    return texto.leftJustified(largura, QLatin1Char(' '), true);
}

} // namespace

QStringList listaAgenda(const QList<EntradaAgenda> &entradas, bool porLocal, const QString &escritorio)
{
    const QString borda = QStringLiteral("    ") + QString(129, QLatin1Char('='));
    const QString regra = QStringLiteral("    |") + QString(127, QLatin1Char('-')) + QLatin1Char('|');
    QStringList l;
    l << QString() << borda
      << celulaAgenda(QStringLiteral("    | AGENDA DE TELEFONE                       ") + escritorio, 132) + QLatin1Char('|') << regra;
    if (porLocal) {
        l << QStringLiteral("    | LOCAL             | NOME                        | TELEFONES                            | E-Mail                               |")
          << QStringLiteral("    |===================|=============================|======================================|======================================|");
    } else {
        l << QStringLiteral("    | NOME                        | LOCAL             | TELEFONES                            | E-Mail                               |")
          << QStringLiteral("    |=============================|===================|======================================|======================================|");
    }
    for (int i = 0; i < entradas.size(); ++i) {
        const EntradaAgenda &e = entradas.at(i);
        const QString primeiro = porLocal ? celulaAgenda(e.local, 19) : celulaAgenda(e.nome, 29);
        const QString segundo = porLocal ? celulaAgenda(e.nome, 29) : celulaAgenda(e.local, 19);
        l << QStringLiteral("    |") + primeiro + QLatin1Char('|') + segundo + QLatin1Char('|') + celulaAgenda(e.telefones, 38)
                 + QLatin1Char('|') + celulaAgenda(e.email, 38) + QLatin1Char('|');
        if (i + 1 < entradas.size()) {
            const EntradaAgenda &p = entradas.at(i + 1);
            const bool novoGrupo = porLocal ? p.local != e.local : p.nome.left(1) != e.nome.left(1);
            if (novoGrupo)
                l << regra;
        }
    }
    l << borda;
    return l;
}

} // namespace kx::office
