#include "esocial/generation/ConstrutoresAdmissao.h"

#include "common/TextRoutines.h"
#include "data/UDados.h"
#include "esocial/component/KdxeSocial.h"
#include "esocial/generation/ChavesSelecionadas.h"
#include "esocial/generation/GruposTrabalhador.h"
#include "platform/db/DbError.h"
#include "platform/db/Query.h"
#include "platform/sys/Clock.h"
#include "platform/ui/DialogService.h"

namespace kx::esocial {

namespace admissao {

// The chosen employees of the working company, in MAT order.
template <class Passo>
void paraCadaEmpregado(TGeracaoeSocial &g, Passo passo)
{
    const QStringList chaves = chavesDaLista(g.estado.ChavesPendentes, kLarguraMatricula);
    g.estado.ChavesPendentes.clear();
    const kx::data::ConsultaSql consulta =
        consultaPorChaves(QStringLiteral("P_FOLHA"), QStringLiteral("MAT"), g.empresa, chaves, QStringLiteral("MAT"));
    Query q(DM->DB_Main, DM->Tran_Main);
    q.setSql(consulta.sql);
    q.setParams(consulta.params);
    for (q.open(); !q.eof(); q.next())
        passo(LinhaFolha(q));
}

template <class Evento>
void cabecalho(Evento &e, TGeracaoeSocial &g)
{
    preencheEventoComum(e);
    preencheIdeEvento(e.ideEvento());
    preencheIdeEmpregador(e.ideEmpregador(), g.empregador());
}

class ConstrutorS2190 : public TConstrutoreSocial
{
public:
    void gera(TGeracaoeSocial &g) override
    {
        const CadastroEmpresaeSocial emp = leCadastroEmpresa(g.empresa);
        paraCadaEmpregado(g, [&](const LinhaFolha &f) {
            TEvtAdmPrelim &e = g.componente.Eventos.NaoPeriodicos.S2190.Add().evtAdmPrelim;
            preencheEventoComum(e);
            preencheIdeEvento(e.ideEvento());
            // This event's own wording of the company-document message.
            const std::optional<IdentificacaoEmpregador> ide = identificaEmpregador(g.cpfCnpj);
            if (!ide) {
                kx::ui::dialogs().message(
                    kx::ui::MessageKind::Plain,
                    QStringLiteral("No cadastro de empresas é necessário cadastrar CPF ou CNPJ para gerar a o "
                                   "ideEmpregador\r\nRazão Social:")
                        + PreparaSefip(g.razaoSocial).trimmed()
                        + QStringLiteral("\r\n\r\nVá no cadastro da empresa e corrija\r\nE gere novamente"));
                throw Abort();
            }
            preencheIdeEmpregador(e.ideEmpregador(), *ide);
            TInfoRegPrelim &r = e.infoRegPrelim();
            r.cpfTrab = PreparaSefip(f.texto("CPF"));
            r.dtNascto = f.data("DAT_NAS");
            r.dtAdm = f.data("ADMISSAO");
            r.matricula = matriculaDoVinculo(f.texto("CCTPS"), f.texto("MAT"));
            r.codCateg = f.texto("CAT").trimmed().toInt();
            r.natAtividade = TNatAtividade(naturezaDaAtividade(emp.natuj));
        });
    }
};

class ConstrutorS2200 : public TConstrutoreSocial
{
public:
    void gera(TGeracaoeSocial &g) override
    {
        const CadastroEmpresaeSocial emp = leCadastroEmpresa(g.empresa);
        paraCadaEmpregado(g, [&](const LinhaFolha &f) {
            TEvtAdmissao &e = g.componente.Eventos.NaoPeriodicos.S2200.Add().evtAdmissao;
            cabecalho(e, g);
            preencheTrabalhador(e.trabalhador(), f, emp, g.estado.DtIniComp);

            TVinculo &v = e.vinculo();
            v.matricula = matriculaDoVinculo(f.texto("CCTPS"), f.texto("MAT"));
            v.tpRegTrab = TTpRegTrab(0);
            v.tpRegPrev = TTpRegPrev(0);
            v.nrRecInfPrelim = f.texto("RECIBO_ESOCIAL").trimmed();
            v.cadIni = TSimNao(cargaInicial(f.data("ADMISSAO"), emp.mpiso) ? 0 : 1);
            preencheCeletista(v.infoRegimeTrab().infoCeletista(), f, emp, naturezaDaAtividade(emp.natuj));
            const QVariant sb = f.valor("SB");
            preencheContrato(v.infoContrato(), f, emp, sb.isNull() ? 0.0 : sb.toDouble(), UsoDoContrato::Admissao);
        });
    }
};

class ConstrutorS2205 : public TConstrutoreSocial
{
public:
    void gera(TGeracaoeSocial &g) override
    {
        const CadastroEmpresaeSocial emp = leCadastroEmpresa(g.empresa);
        paraCadaEmpregado(g, [&](const LinhaFolha &f) {
            TEvtAltCadastral &e = g.componente.Eventos.NaoPeriodicos.S2205.Add().evtAltCadastral;
            cabecalho(e, g);
            e.ideTrabalhador().cpfTrab = PreparaSefip(f.texto("CPF"));
            e.dtAlteracao = kx::clock::today();
            e.CodCategoria = f.texto("CAT").trimmed().toInt();
            preencheTrabalhador(e.dadosTrabalhador(), f, emp, g.estado.DtIniComp);
        });
    }
};

class ConstrutorS2206 : public TConstrutoreSocial
{
public:
    void gera(TGeracaoeSocial &g) override
    {
        const CadastroEmpresaeSocial emp = leCadastroEmpresa(g.empresa);
        paraCadaEmpregado(g, [&](const LinhaFolha &f) {
            TEvtAltContratual &e = g.componente.Eventos.NaoPeriodicos.S2206.Add().evtAltContratual;
            cabecalho(e, g);
            e.ideVinculo().cpfTrab = PreparaSefip(f.texto("CPF"));
            e.ideVinculo().nisTrab = PreparaSefip(f.texto("PIS"));
            e.ideVinculo().matricula = matriculaDoVinculo(f.texto("CCTPS"), f.texto("MAT"));

            // The salary changes of the competence month, the latest last.
            Query s(DM->DB_Main, DM->Tran_Main);
            s.setSql(QStringLiteral("select DATA, VALOR, DESCRICAO from P_SBASE where COD_EMP = :emp and MAT = :mat "
                                    "and DATA >= :inicio and DATA < :seguinte order by DATA"));
            s.setParam(QStringLiteral("emp"), g.empresa);
            s.setParam(QStringLiteral("mat"), f.texto("MAT"));
            s.setParam(QStringLiteral("inicio"), g.estado.DtIniComp);
            s.setParam(QStringLiteral("seguinte"), g.estado.DtFimComp.addDays(1));
            for (s.open(); !s.eof(); s.next()) {
                TAltContratual &a = e.altContratual();
                a.dtAlteracao = s.value(QStringLiteral("DATA")).toDate();
                a.dtEf = kx::clock::today();
                a.dscAlt = s.asString(QStringLiteral("DESCRICAO")).trimmed();
                a.vinculo().tpRegPrev = TTpRegPrev(0);
                preencheCeletista(a.infoRegimeTrab().infoCeletista(), f, emp, 1);
                const double valor = s.asDouble(QStringLiteral("VALOR"));
                const QVariant sb = f.valor("SB");
                preencheContrato(a.infoContrato(), f, emp, valor > 0 ? valor : sb.toDouble(), UsoDoContrato::Alteracao);
            }
        });
    }
};

} // namespace admissao

int naturezaDaAtividade(const QString &natuj)
{
    return PreparaSefip(natuj.trimmed()) == QLatin1String("4124") ? 2 : 1;
}

std::unique_ptr<TConstrutoreSocial> construtorDeAdmissao(const QString &evento)
{
    if (evento == QLatin1String("S-2190"))
        return std::make_unique<admissao::ConstrutorS2190>();
    if (evento == QLatin1String("S-2200"))
        return std::make_unique<admissao::ConstrutorS2200>();
    if (evento == QLatin1String("S-2205"))
        return std::make_unique<admissao::ConstrutorS2205>();
    if (evento == QLatin1String("S-2206"))
        return std::make_unique<admissao::ConstrutorS2206>();
    return nullptr;
}

void registraConstrutoresAdmissao()
{
    for (const char *evento : {"S-2190", "S-2200", "S-2205", "S-2206"}) {
        const QString nome = QLatin1String(evento);
        registraConstrutor(nome, [nome] { return construtorDeAdmissao(nome); });
    }
}

} // namespace kx::esocial
