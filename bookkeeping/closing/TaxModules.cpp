// The tax source's figures from the tax modules themselves, driven as their
// forms are, without a window: the GPS and DARF protocols, the DAS protocol
// and the ICMS assessment, all on the data module's working company.
#include "bookkeeping/closing/TaxSource.h"

#include "common/NumberFormat.h"
#include "common/TextRoutines.h"
#include "data/UDados.h"
#include "fiscal/ApuracaoIcms.h"
#include "platform/db/Dataset.h"
#include "platform/db/Query.h"
#include "taxes/ProtocoloDarf.h"
#include "taxes/ProtocoloDas.h"
#include "taxes/ProtocoloGps.h"

namespace kx::integration {

namespace {

QString competence(const QDate &month)
{
    return month.toString(QStringLiteral("MM/yyyy"));
}

// A currency edit of the protocols holds the amount times 10000.
double currency(qint64 value)
{
    return value / 10000.0;
}

// An amount the protocols show as text: thousands dots, decimal comma.
double shown(const QString &text)
{
    return StrToFloatDef(TiraPontos(text).trimmed(), 0);
}

class ModuleTaxServices : public TaxServices
{
public:
    Gps gps(int company, const QDate &month) override
    {
        kx::taxes::ProtocoloGps slip(*DM);
        slip.Tag = company;
        slip.cp = competence(month);
        slip.FormShow();
        slip.cp = competence(month);
        slip.Pesquisa();
        slip.btnCalcularClick();
        Gps g;
        g.total = currency(slip.valor(QStringLiteral("edtTotal")));
        g.fine = currency(slip.valor(QStringLiteral("edtMulta")));
        g.interest = currency(slip.valor(QStringLiteral("edtJuros")));
        g.withheld = currency(slip.valor(QStringLiteral("edtVrRetInss")));
        g.fgts = shown(slip.texto(QStringLiteral("edtFgts")));
        return g;
    }

    QList<Darf> darfs(const QDate &month, bool calculate) override
    {
        kx::taxes::ProtocoloDarf darf(*DM);
        darf.Tag = 1;
        darf.Mostra();
        darf.cp = competence(month);
        darf.Pesquisa();
        Dataset *codes = DM->TS_CRDarf;
        QList<Darf> out;
        if (!codes->isOpen())
            return out;
        for (codes->first(); !codes->eof(); codes->next()) {
            Darf d;
            d.code = codes->value(QStringLiteral("COD_DARF")).toString().trimmed();
            d.description = codes->value(QStringLiteral("DESCRICAO")).toString();
            darf.Atualiza();
            if (calculate) {
                darf.Calcula();
                d.amount = currency(darf.valor(QStringLiteral("edtDepo")));
            }
            out << d;
        }
        return out;
    }

    double das(const QString &annex, const QDate &month) override
    {
        kx::taxes::ProtocoloDas das(*DM);
        das.Tag = 1;
        das.cp = competence(month);
        das.FormShow();
        das.cp = competence(month);
        das.Anexo = annex;
        if (annex == QLatin1String("AX V"))
            das.Calcula_Servico();
        else
            das.Calcula_Comercio();
        return das.ValorDAS;
    }

    bool hasFiscalDocuments(const QDate &first, const QDate &last) override
    {
        const QVariant company = DM->OS_Empresas->value(QStringLiteral("COD_EMP"));
        for (const auto &[table, date] : {std::pair{"F_ENTRADA", "DATAE"}, std::pair{"F_SAIDA", "DATAS"}}) {
            Query q(DM->DB_Main, DM->Tran_Main);
            // Table and column names are our own constants.
            q.setSql(QStringLiteral("select first 1 1 from %1 where COD_EMP = :emp and %2 >= :ini and %2 <= :fim")
                         .arg(QLatin1String(table), QLatin1String(date)));
            q.setParam(QStringLiteral("emp"), company);
            q.setParam(QStringLiteral("ini"), QDateTime(first, QTime(0, 0)));
            q.setParam(QStringLiteral("fim"), QDateTime(last, QTime(0, 0)));
            q.open();
            if (!q.eof())
                return true;
        }
        return false;
    }

    double icms(bool estimate, const QDate &first, const QDate &last) override
    {
        return kx::fiscal::icmsAPagar(*DM, estimate ? kx::fiscal::ServicoEstimativa : kx::fiscal::ServicoNormal,
                                      first, last);
    }
};

} // namespace

std::unique_ptr<TaxServices> moduleTaxServices()
{
    return std::make_unique<ModuleTaxServices>();
}

} // namespace kx::integration
