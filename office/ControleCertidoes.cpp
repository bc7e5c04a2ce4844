#include "office/ControleCertidoes.h"

#include "data/ConsultaSql.h"
#include "data/UDados.h"
#include "platform/db/Dataset.h"
#include "platform/db/Transaction.h"

namespace kx::office {

const QList<TipoCertidao> &tiposCertidaoPadrao()
{
    static const QList<TipoCertidao> t{{"CRS (FGTS)", 30},          {"Receita Federal", 180},     {"União", 180},
                                       {"Tributos Estaduais", 60}, {"Tributos Municipais", 30}, {"CND - INSS", 60}};
    return t;
}

namespace {

void abreTipos(Dataset *d)
{
    kx::data::reabre(d, {QStringLiteral("Select * From O_CriaRel\nWHERE ordena = '*'\nOrder By campo"), {}});
}

} // namespace

bool abreTiposCertidao(TDM &dm)
{
    Dataset *d = dm.OS_CriaRel;
    abreTipos(d);
    if (!d->isEmpty())
        return false;
    for (const TipoCertidao &t : tiposCertidaoPadrao()) {
        d->append();
        d->setValue(QStringLiteral("CAMPO"), QString::fromUtf8(t.nome));
        d->setValue(QStringLiteral("TAMANHO"), t.validadeDias);
        d->setValue(QStringLiteral("ORDENA"), QStringLiteral("*"));
        d->post();
    }
    dm.Tran_Main->commitRetaining();
    abreTipos(d);
    return true;
}

QDate vencimentoCertidao(const QDate &emissao, int validadeDias)
{
    return emissao.addDays(validadeDias);
}

QString selecaoTodasCertidoes()
{
    return QStringLiteral("select c.*, e.RAZAO_SOCIAL as EMPRESA from O_Cert c\n"
                          "left join O_Empresa e on e.cod_emp = c.cod_emp and (e.ativa <> 'N' or e.ativa is null)\n"
                          "ORDER BY c.datav, c.cod_emp, c.certidao");
}

QString selecaoCertidoesEmpresa()
{
    return QStringLiteral("Select * From O_Cert\nWHERE cod_emp = :emp\nOrder By datav, certidao");
}

} // namespace kx::office
