#include "esocial/component/ConfiguracoeseSocial.h"

#include "common/KordexIni.h"
#include "common/TextRoutines.h"
#include "platform/sys/ProgramFolder.h"

#include <QDir>

namespace kx::esocial {

namespace {

QString comBarra(const QString &pasta)
{
    return pasta.endsWith(QLatin1Char('/')) || pasta.endsWith(QLatin1Char('\\')) ? pasta : pasta + QLatin1Char('/');
}

QString semBarra(QString pasta)
{
    while (pasta.size() > 1 && (pasta.endsWith(QLatin1Char('/')) || pasta.endsWith(QLatin1Char('\\'))))
        pasta.chop(1);
    return pasta;
}

} // namespace

QString TpAmbToStr(TpAmb ambiente)
{
    return ambiente == taProducao ? QStringLiteral("1") : QStringLiteral("2");
}

QString TArquivosConfeSocial::PathSalvar() const
{
    return comBarra(m_pathSalvar.trimmed().isEmpty() ? kx::sys::programFile(QStringLiteral("Docs")) : m_pathSalvar);
}

QString TArquivosConfeSocial::PathSchemas() const
{
    return comBarra(m_pathSchemas.trimmed().isEmpty() ? kx::sys::programFile(QStringLiteral("Schemas")) : m_pathSchemas);
}

QString TArquivosConfeSocial::IniServicos() const
{
    return m_iniServicos.trimmed().isEmpty()
        ? kx::sys::programFile(TConfiguracoeseSocial::ArquivoServicos() + QStringLiteral(".ini"))
        : m_iniServicos;
}

QString TArquivosConfeSocial::GetPatheSocial(const QString &documento, const QDateTime &momento) const
{
    return PastaDatada(PatheSocial, QStringLiteral("eSocial"), documento, momento);
}

QString TArquivosConfeSocial::PastaDatada(const QString &base, const QString &literal, const QString &documento,
                                          const QDateTime &momento) const
{
    QString pasta = semBarra(base.trimmed().isEmpty() ? PathSalvar() : base);
    const auto nivel = [&pasta](const QString &nome) {
        if (!nome.isEmpty())
            pasta += QLatin1Char('/') + nome;
    };
    const auto data = [&] {
        const QDate dia = momento.date();
        if (SepararPorAno)
            nivel(dia.toString(QStringLiteral("yyyy")));
        if (SepararPorMes)
            nivel(dia.toString(SepararPorAno ? QStringLiteral("MM") : QStringLiteral("yyyyMM")));
        if (SepararPorDia)
            nivel(dia.toString(QStringLiteral("dd")));
    };
    const QList<TTagOrdenacaoPath> ordem = OrdenacaoPath.isEmpty()
        ? QList<TTagOrdenacaoPath>{opCNPJ, opIE, opModelo, opData, opLiteral}
        : OrdenacaoPath;
    for (TTagOrdenacaoPath item : ordem) {
        switch (item) {
        case opCNPJ:
            if (SepararPorCNPJ)
                nivel(SoDigitos(documento));
            break;
        case opIE:
            break; // no state inscription is passed for these documents
        case opModelo:
            if (SepararPorModelo)
                nivel(literal);
            break;
        case opData:
            data();
            break;
        case opLiteral:
            if (AdicionarLiteral && !pasta.endsWith(literal))
                nivel(literal);
            break;
        }
    }
    QDir().mkpath(pasta);
    return pasta;
}

kx::ESocialIni TConfiguracoeseSocial::valoresIni() const
{
    kx::ESocialIni valores;
    valores.versaoDF = int(Geral.VersaoDF);
    valores.idTransmissor = Geral.IdTransmissor;
    valores.idDeclarante = Geral.IdEmpregador;
    valores.tipoDeclarante = int(Geral.TipoEmpregador);
    valores.emissaoPath = Arquivos.EmissaoPatheSocial;
    valores.path = Arquivos.PatheSocial;
    return valores;
}

void TConfiguracoeseSocial::SaveToIni(const kx::KordexIni &ini) const
{
    ini.setESocial(valoresIni());
}

void TConfiguracoeseSocial::LoadFromIni(const kx::KordexIni &ini)
{
    const kx::ESocialIni lidos = ini.esocial(valoresIni());
    // An ordinal outside the lists keeps the value in place.
    if (lidos.versaoDF >= 0 && lidos.versaoDF < kVersoeseSocial)
        Geral.VersaoDF = TVersaoeSocial(lidos.versaoDF);
    if (lidos.tipoDeclarante >= 0 && lidos.tipoDeclarante <= int(teOrgaoPublicoAutonomoFederal))
        Geral.TipoEmpregador = TEmpregador(lidos.tipoDeclarante);
    Geral.IdTransmissor = lidos.idTransmissor;
    Geral.IdEmpregador = lidos.idDeclarante;
    Arquivos.EmissaoPatheSocial = lidos.emissaoPath;
    Arquivos.PatheSocial = lidos.path;
}

} // namespace kx::esocial
