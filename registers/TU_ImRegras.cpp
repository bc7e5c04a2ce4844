#include "registers/TU_ImRegras.h"

#include "updater/lookup/LookupImport.h"

namespace kx::registers::im {

const QStringList &colunasHerdadas()
{
    static const QStringList c = {QStringLiteral("SM"),    QStringLiteral("SF"),     QStringLiteral("SF1"),
                                  QStringLiteral("FSF1"),  QStringLiteral("FSF2"),   QStringLiteral("UFIRP"),
                                  QStringLiteral("PCICMS"), QStringLiteral("VDIR"),  QStringLiteral("UFIRM"),
                                  QStringLiteral("ALFGTS"), QStringLiteral("ADFGTS"), QStringLiteral("MUFGTS"),
                                  QStringLiteral("LIFED"), QStringLiteral("LIGPS")};
    return c;
}

void contaDias(int ano, int mes, int &dum, int &dfm)
{
    dum = dfm = 0;
    const QDate primeiro(ano, mes, 1);
    for (int d = 0; d < primeiro.daysInMonth(); ++d)
        (primeiro.addDays(d).dayOfWeek() == Qt::Sunday ? dfm : dum)++;
}

MesProposto propoeMes(const QVariantMap &ultimo, const QDate &hoje)
{
    MesProposto p;
    const int ano = ultimo.value(QStringLiteral("ANO")).toInt();
    const int mes = ultimo.value(QStringLiteral("MES")).toInt();
    const QDate base(ano, mes, 1);
    if (base.isValid()) {
        const QDate seguinte = base.addDays(45);
        p.ano = seguinte.year();
        p.mes = seguinte.month();
    } else {
        p.ano = hoje.year();
        p.mes = hoje.month();
    }
    for (const QString &c : colunasHerdadas()) {
        const QVariant v = ultimo.value(c);
        const double valor = v.isNull() ? 0.0 : v.toDouble();
        p.valores.insert(c, base.isValid() && valor > 0 ? valor : 0.0);
    }
    contaDias(p.ano, p.mes, p.dum, p.dfm);
    return p;
}

QStringList atualizaTabelas(Database *db, const QString &pastaPrograma, const std::function<void(int, int)> &progresso)
{
    kx::lookup::LookupImport importa(db, pastaPrograma);
    if (progresso)
        importa.setProgress(progresso);
    importa.run(kx::lookup::LookupImport::Scope::AllTables);
    return importa.reloaded();
}

} // namespace kx::registers::im
