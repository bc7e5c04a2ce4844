#include "reinf/component/ConfiguracoesReinf.h"

#include "common/KordexIni.h"

#include <QTime>

namespace kx::reinf {

QString TArquivosConfReinf::PathForContributor(const QString &documento, const QDate &data) const
{
    return PastaDatada(PathReinf, QStringLiteral("Reinf"), documento, QDateTime(data, QTime(0, 0)));
}

TConfiguracoesReinf TConfiguracoesReinf::DoFormulario()
{
    TConfiguracoesReinf c;
    c.Geral.SSLLib = libWinCrypt;
    c.Geral.SSLCryptLib = cryWinCrypt;
    c.Geral.SSLHttpLib = httpWinHttp;
    c.Geral.SSLXmlSignLib = xsLibXml2;
    c.Geral.FormatoAlerta = QStringLiteral("TAG:%TAGNIVEL% ID:%ID%/%TAG%(%DESCRICAO%) - %MSG%.");
    c.Geral.IdentarXML = true;
    c.Geral.VersaoDF = v2_01_02;
    c.Arquivos.SepararPorCNPJ = true;
    c.Arquivos.SepararPorMes = true;
    c.Arquivos.OrdenacaoPath.clear();
    c.WebServices.UF = QStringLiteral("ES");
    c.WebServices.AguardarConsultaRet = 0;
    c.WebServices.QuebradeLinha = QStringLiteral("|");
    return c;
}

kx::ReinfIni TConfiguracoesReinf::valoresIni() const
{
    kx::ReinfIni v;
    v.versaoDF = int(Geral.VersaoDF);
    v.idTransmissor = Geral.IdTransmissor;
    v.idDeclarante = Geral.IdContribuinte;
    v.tipoDeclarante = int(Geral.TipoContribuinte);
    v.emissaoPath = Arquivos.EmissaoPathReinf;
    v.path = Arquivos.PathReinf;
    return v;
}

void TConfiguracoesReinf::SaveToIni(const kx::KordexIni &ini) const
{
    ini.setReinf(valoresIni());
}

void TConfiguracoesReinf::LoadFromIni(const kx::KordexIni &ini)
{
    const kx::ReinfIni lidos = ini.reinf(valoresIni());
    if (lidos.versaoDF >= 0 && lidos.versaoDF < kVersoesReinf)
        Geral.VersaoDF = TVersaoReinf(lidos.versaoDF);
    if (lidos.tipoDeclarante >= 0 && lidos.tipoDeclarante <= int(tcPessoaFisica))
        Geral.TipoContribuinte = TContribuinte(lidos.tipoDeclarante);
    Geral.IdTransmissor = lidos.idTransmissor;
    Geral.IdContribuinte = lidos.idDeclarante;
    Arquivos.EmissaoPathReinf = lidos.emissaoPath;
    Arquivos.PathReinf = lidos.path;
}

} // namespace kx::reinf
