#include "esocial/generation/ConstrutoresAdmissao.h"

#include "common/TextRoutines.h"
#include "esocial/component/KdxeSocial.h"
#include "esocial/generation/GruposTrabalhador.h"
#include "platform/db/DbError.h"
#include "platform/sys/Clock.h"
#include "platform/ui/DialogService.h"

namespace kx::esocial {

namespace admissao {

class ConstrutorS2190 : public TConstrutoreSocial
{
public:
    void gera(TGeracaoeSocial &g) override
    {
        const CadastroEmpresaeSocial emp = leCadastroEmpresa(g.empresa);
        for (const LinhaeSocial &f : empregadosSelecionados(g)) {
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
            r.matricula = matriculaDoVinculo(f);
            r.codCateg = f.texto("CAT").trimmed().toInt();
            r.natAtividade = TNatAtividade(naturezaDaAtividade(emp.natuj));
        }
    }
};

class ConstrutorS2200 : public TConstrutoreSocial
{
public:
    void gera(TGeracaoeSocial &g) override
    {
        const CadastroEmpresaeSocial emp = leCadastroEmpresa(g.empresa);
        for (const LinhaeSocial &f : empregadosSelecionados(g)) {
            TEvtAdmissao &e = g.componente.Eventos.NaoPeriodicos.S2200.Add().evtAdmissao;
            iniciaEvento(e, g.empregador());
            preencheTrabalhador(e.trabalhador(), f, emp, g.estado.DtIniComp);

            TVinculo &v = e.vinculo();
            v.matricula = matriculaDoVinculo(f);
            v.tpRegTrab = TTpRegTrab(0);
            v.tpRegPrev = TTpRegPrev(0);
            v.nrRecInfPrelim = f.texto("RECIBO_ESOCIAL").trimmed();
            v.cadIni = TSimNao(cargaInicial(f.data("ADMISSAO"), emp.mpiso) ? 0 : 1);
            preencheCeletista(v.infoRegimeTrab().infoCeletista(), f, emp, naturezaDaAtividade(emp.natuj));
            preencheContrato(v.infoContrato(), f, emp, f.numero("SB"), UsoDoContrato::Admissao);
        }
    }
};

class ConstrutorS2205 : public TConstrutoreSocial
{
public:
    void gera(TGeracaoeSocial &g) override
    {
        const CadastroEmpresaeSocial emp = leCadastroEmpresa(g.empresa);
        for (const LinhaeSocial &f : empregadosSelecionados(g)) {
            TEvtAltCadastral &e = g.componente.Eventos.NaoPeriodicos.S2205.Add().evtAltCadastral;
            iniciaEvento(e, g.empregador());
            e.ideTrabalhador().cpfTrab = PreparaSefip(f.texto("CPF"));
            e.dtAlteracao = kx::clock::today();
            e.CodCategoria = f.texto("CAT").trimmed().toInt();
            preencheTrabalhador(e.dadosTrabalhador(), f, emp, g.estado.DtIniComp);
        }
    }
};

class ConstrutorS2206 : public TConstrutoreSocial
{
public:
    void gera(TGeracaoeSocial &g) override
    {
        const CadastroEmpresaeSocial emp = leCadastroEmpresa(g.empresa);
        for (const LinhaeSocial &f : empregadosSelecionados(g)) {
            TEvtAltContratual &e = g.componente.Eventos.NaoPeriodicos.S2206.Add().evtAltContratual;
            iniciaEvento(e, g.empregador());
            preencheVinculo(e.ideVinculo(), f);
            // The salary changes of the competence month, the latest last.
            for (const LinhaeSocial &s : registrosDaCompetencia(g, QStringLiteral("P_SBASE"), QStringLiteral("DATA"),
                                                                f.aparado("MAT"))) {
                TAltContratual &a = e.altContratual();
                a.dtAlteracao = s.data("DATA");
                a.dtEf = kx::clock::today();
                a.dscAlt = s.aparado("DESCRICAO");
                a.vinculo().tpRegPrev = TTpRegPrev(0);
                preencheCeletista(a.infoRegimeTrab().infoCeletista(), f, emp, 1);
                const double valor = s.numero("VALOR");
                preencheContrato(a.infoContrato(), f, emp, valor > 0 ? valor : f.numero("SB"), UsoDoContrato::Alteracao);
            }
        }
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
