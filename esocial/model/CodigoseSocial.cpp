#include "esocial/model/ConversaoeSocial.h"

#include <algorithm>
#include <iterator>

namespace kx::esocial {

QString codigoNaPosicao(TabelaCodigos codigos, int ordinal)
{
    if (ordinal < 0 || ordinal >= int(codigos.size()))
        return QString();
    return QString::fromLatin1(codigos[ordinal]);
}

int posicaoDoCodigo(TabelaCodigos codigos, const QString &texto, bool &ok)
{
    for (std::size_t i = 0; i < codigos.size(); ++i) {
        if (texto.compare(QLatin1String(codigos[i]), Qt::CaseInsensitive) == 0) {
            ok = true;
            return int(i);
        }
    }
    ok = false;
    return 0;
}

TSimNao TextoParaSimNao(bool &ok, const QString &texto)
{
    if (texto.trimmed().isEmpty())
        return TSimNao(1);
    return TSimNao(posicaoDoCodigo(codigos(TSimNao{}), texto, ok));
}

namespace categorias {
struct RegrasDaCategoria {
    int codCateg;
    unsigned regras;
};
constexpr unsigned kSV = rcSemVinculo;
constexpr RegrasDaCategoria kCategorias[] = {
    {201, kSV | rcPensaoAlimenticia}, {202, kSV | rcPensaoAlimenticia},
    {304, kSV | rcMandatoEletivo},    {305, kSV | rcSemNatAtividade},
    {308, kSV},                       {311, kSV},
    {313, kSV},                       {401, kSV},
    {410, kSV},                       {501, kSV},
    {701, kSV},                       {711, kSV},
    {712, kSV},                       {721, kSV | rcSemNatAtividade | rcPensaoAlimenticia},
    {722, kSV | rcSemNatAtividade},   {723, kSV},
    {731, kSV},                       {734, kSV},
    {738, kSV},                       {741, kSV},
    {751, kSV},                       {761, kSV},
    {771, kSV | rcSemNatAtividade},   {781, kSV},
    {901, kSV | rcSemNatAtividade},   {902, kSV},
    {903, kSV},                       {904, kSV},
};
static_assert(std::size(kCategorias) == 28);
} // namespace categorias

bool CategoriaTem(int codCateg, unsigned regra)
{
    using namespace categorias;
    const auto it = std::find_if(std::begin(kCategorias), std::end(kCategorias),
                                 [codCateg](const RegrasDaCategoria &c) { return c.codCateg == codCateg; });
    return it != std::end(kCategorias) && (it->regras & regra) != 0;
}

#define KX_ESOCIAL_TABELA(Tipo, ...)                                                               \
    TabelaCodigos codigos(Tipo)                                                                    \
    {                                                                                              \
        static constexpr const char *lista[] = {__VA_ARGS__};                                      \
        return lista;                                                                              \
    }

KX_ESOCIAL_TABELA(TProcEmi, "1", "2", "3", "4", "8", "9", "22")
KX_ESOCIAL_TABELA(TTpInsc, "1", "2", "3", "4", "5", "6")
KX_ESOCIAL_TABELA(TTpPlanRP, "0", "1", "2", "3")
KX_ESOCIAL_TABELA(TTpRegTrab, "1", "2")
KX_ESOCIAL_TABELA(TTpRegPrev, "1", "2", "3")
KX_ESOCIAL_TABELA(TTpRegPrevFacultativo, "0", "1", "2", "3")
KX_ESOCIAL_TABELA(TIndAdmissao, "1", "2", "3")
KX_ESOCIAL_TABELA(TTpRegJor, "1", "2", "3", "4")
KX_ESOCIAL_TABELA(TOpcFGTS, "1", "2")
KX_ESOCIAL_TABELA(TIndProvim, "1", "2")
KX_ESOCIAL_TABELA(TTpProv, "1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "99")
KX_ESOCIAL_TABELA(TUndSalFixo, "1", "2", "3", "4", "5", "6", "7")
KX_ESOCIAL_TABELA(TTpContr, "1", "2", "3")
KX_ESOCIAL_TABELA(TTpJornada, "1", "2", "3", "4", "5", "6", "7", "9")
KX_ESOCIAL_TABELA(TDia, "1", "2", "3", "4", "5", "6", "7", "8")
KX_ESOCIAL_TABELA(TTpExameOcup, "0", "1", "2", "3", "4", "9")
KX_ESOCIAL_TABELA(TResAso, "1", "2")
KX_ESOCIAL_TABELA(TOrdExame, "1", "2")
KX_ESOCIAL_TABELA(TIndResult, "1", "2", "3", "4")
KX_ESOCIAL_TABELA(TTpCat, "1", "2", "3")
KX_ESOCIAL_TABELA(TIniciatCAT, "1", "2", "3")
KX_ESOCIAL_TABELA(TLateralidade, "0", "1", "2", "3")
KX_ESOCIAL_TABELA(TIdeOC, "0", "1", "2", "3", "4", "9")
KX_ESOCIAL_TABELA(TIndSubstPatr, "0", "1", "2")
KX_ESOCIAL_TABELA(TSimNao, "S", "N")
KX_ESOCIAL_TABELA(TSimNaoFacultativo, "", "S", "N")
KX_ESOCIAL_TABELA(TIndCoop, "0", "1", "2", "3")
KX_ESOCIAL_TABELA(TIndConstr, "0", "1")
KX_ESOCIAL_TABELA(TIndDesFolha, "0", "1")
KX_ESOCIAL_TABELA(TIndOptRegEletron, "0", "1")
KX_ESOCIAL_TABELA(TIndOpcCP, "1", "2", "")
KX_ESOCIAL_TABELA(TAliqRat, "1", "2", "3")
KX_ESOCIAL_TABELA(TTpProc, "1", "2", "3", "4")
KX_ESOCIAL_TABELA(TIndAcordoIsenMulta, "0", "1")
KX_ESOCIAL_TABELA(TCodIncCP, "00", "01", "11", "12", "13", "14", "15", "16", "21", "22", "23", "24",
                  "25", "26", "31", "32", "34", "35", "51", "61", "91", "92", "93", "94", "95", "96",
                  "97", "98")
KX_ESOCIAL_TABELA(TTpLocal, "1", "2", "3", "4", "5", "6", "9")
KX_ESOCIAL_TABELA(TCodIncIRRF, "00", "01", "09", "11", "12", "13", "14", "15", "31", "32", "33", "34",
                  "35", "41", "42", "43", "44", "46", "47", "48", "51", "52", "53", "54", "55", "61",
                  "62", "63", "64", "65", "66", "67", "70", "71", "72", "73", "74", "75", "76", "77",
                  "78", "79", "81", "82", "83", "91", "92", "93", "94", "95", "700", "701", "9011",
                  "9012", "9013", "9014", "9031", "9032", "9033", "9034", "9831", "9832", "9833",
                  "9834", "9041", "9042", "9043", "9046", "9047", "9048", "9051", "9052", "9053",
                  "9054", "9061", "9062", "9063", "9064", "9065", "9066", "9067", "9082", "9083")
KX_ESOCIAL_TABELA(TCodIncFGTS, "00", "11", "12", "21", "91", "92", "93")
KX_ESOCIAL_TABELA(TCodIncCPRP, "00", "11", "12", "31", "32", "91", "92", "99")
KX_ESOCIAL_TABELA(TExtDecisao, "1", "2")
KX_ESOCIAL_TABELA(TTpInscContrat, "1", "2")
KX_ESOCIAL_TABELA(TTpInscProp, "1", "2")
KX_ESOCIAL_TABELA(TIndSubstPatrObra, "", "1", "2")
KX_ESOCIAL_TABELA(TIndRetif, "1", "2")
KX_ESOCIAL_TABELA(TIndApuracao, "1", "2")
KX_ESOCIAL_TABELA(TIndMV, "1", "2", "3")
KX_ESOCIAL_TABELA(TIndSimples, "0", "1", "2", "3")
KX_ESOCIAL_TABELA(TNatAtividade, "0", "1", "2")
KX_ESOCIAL_TABELA(TTpTrib, "1", "2", "3", "4")
KX_ESOCIAL_TABELA(TIndApurIR, "", "0", "1")
KX_ESOCIAL_TABELA(TGrauExp, "1", "2", "3", "4")
KX_ESOCIAL_TABELA(TTpAdmissao, "1", "2", "3", "4", "5", "6", "7")
KX_ESOCIAL_TABELA(TIndNIF, "1", "2", "3")
KX_ESOCIAL_TABELA(TTpProcRRA, "1", "2")
KX_ESOCIAL_TABELA(TTpProcRet, "1", "2")
KX_ESOCIAL_TABELA(TCategoriaCnh, "A", "B", "C", "D", "E", "AB", "AC", "AD", "AE")
KX_ESOCIAL_TABELA(TClassTrabEstrang, "01", "02", "03", "04", "05", "06", "07", "08", "09", "10", "11",
                  "12", "99")
KX_ESOCIAL_TABELA(TTpDep, "01", "02", "03", "04", "06", "07", "09", "10", "11", "12", "99", "")
KX_ESOCIAL_TABELA(TTpRubr, "1", "2", "3", "4")
KX_ESOCIAL_TABELA(TAcumCargo, "1", "2", "3", "4")
KX_ESOCIAL_TABELA(TContagemEsp, "1", "2", "3", "4")
KX_ESOCIAL_TABELA(TUtilizEPC, "0", "1", "2")
KX_ESOCIAL_TABELA(TUtilizEPI, "0", "1", "2")
KX_ESOCIAL_TABELA(TLocalAmb, "1", "2", "3")
KX_ESOCIAL_TABELA(TTpAcConv, "A", "B", "C", "D", "E", "F", "G")
KX_ESOCIAL_TABELA(TNatEstagio, "O", "N")
KX_ESOCIAL_TABELA(TTpCaepf, "", "1", "2", "3")
KX_ESOCIAL_TABELA(TTpPgto, "1", "2", "3", "4", "5")
KX_ESOCIAL_TABELA(TNivEstagio, "1", "2", "3", "4", "8", "9")
KX_ESOCIAL_TABELA(TMtvAlter, "1", "2", "3", "9")
KX_ESOCIAL_TABELA(TIndCumprParc, "0", "1", "2", "3", "4")
KX_ESOCIAL_TABELA(TTmpParc, "0", "1", "2", "3")
KX_ESOCIAL_TABELA(TClassTrib, "00", "01", "02", "03", "04", "06", "07", "08", "09", "10", "11", "13",
                  "14", "21", "22", "60", "70", "80", "85", "99")
KX_ESOCIAL_TABELA(TTpAcidTransito, "1", "2", "3", "4")
KX_ESOCIAL_TABELA(TCodMotAfast, "01", "03", "05", "06", "07", "08", "10", "11", "12", "13", "14", "15",
                  "16", "17", "18", "19", "20", "21", "22", "23", "24", "25", "26", "27", "28", "29",
                  "30", "31", "33", "34", "35", "37", "38")
KX_ESOCIAL_TABELA(TInfOnus, "1", "2", "3")
KX_ESOCIAL_TABELA(TInfOnusRemun, "1", "2", "3")
KX_ESOCIAL_TABELA(TTpAval, "1", "2")
KX_ESOCIAL_TABELA(TTmpResid, "0", "1", "2")
KX_ESOCIAL_TABELA(TCondIng, "0", "1", "2", "3", "4", "5", "6", "7")
KX_ESOCIAL_TABELA(TIndRemun, "0", "1", "2", "3")
KX_ESOCIAL_TABELA(TPercTransf, "1", "2", "3", "4", "5")
KX_ESOCIAL_TABELA(TOrigem, "1", "2")
KX_ESOCIAL_TABELA(TTpPrev, "1", "2", "3")
KX_ESOCIAL_TABELA(TIndAprend, "1", "2")
KX_ESOCIAL_TABELA(TIndTpDeducao, "1", "2", "3", "4", "5", "7")

} // namespace kx::esocial
