#pragma once

#include <QDate>
#include <QString>
#include <QStringList>

#include <optional>

// The two files of the unemployment insurance's employer portal: the
// requirement of a dismissed employee (".SD", three records of 300
// positions) and the monthly benefit of a reduced-hours or suspension
// agreement (".CSV", two lines of quoted fields).
namespace kx::payroll::seguro {

inline const QString MsgInscricao =
    QStringLiteral("IMPORTANTE !!\r\nTipo de inscrição só pode ser CEI ou CNPJ!!\r\nAcertar no Cadastro de Empresas");

struct EmpresaSeguro
{
    QString razaoSocial, cpfCnpj, cartorio;
};

struct EmpregadoSeguro
{
    QString nome, cpf, endereco, complemento, cep, uf, fone, mae, pis, nctps, sctps, ectps, cbo, sexo, gi;
    QDate admissao, demissao, nascimento;
    QString aviso;
    QString banco, agencia, conta, tipoConta; // PIS_BANCO, PIS_AGENCIA, KORDEX, TPCONTA as stored
};

// The salaries and months as the form's boxes hold them.
struct CamposSeguro
{
    QString meses;
    QString antepenultimo, penultimo, ultimo;
};

// The agreement's leave (P_AFASTAMENTO).
struct AcordoBem
{
    QString aficaInicio, affcaRetorno, percReducao, diasDuracao;
    QDate afi, aff;
};

// A file's lines, or why there is none: the company's registration, or the
// values that do not fit their positions.
struct ArquivoSeguro
{
    QStringList linhas;
    QString erro;
    bool ok() const { return erro.isEmpty(); }
};

// The company's kind of registration and number: "1" and the CNPJ, or "2"
// and "00" followed by the CEI (the registry office's CEI first, when the
// requirement asks for it); nothing for any other number.
struct Inscricao
{
    QString tipo, numero;
};
std::optional<Inscricao> inscricaoSeguro(const EmpresaSeguro &e, bool usaCartorio);

ArquivoSeguro requerimentoSD(const EmpresaSeguro &e, const EmpregadoSeguro &f, const CamposSeguro &c);
ArquivoSeguro beneficioBEM(const EmpresaSeguro &e, const EmpregadoSeguro &f, const CamposSeguro &c,
                           const AcordoBem &a);

// The names proposed in the save dialog, without what file names cannot hold.
QString nomeRequerimento(const QString &razaoSocial, const QString &empregado);
QString nomeBeneficio(const QDate &afi, const QString &empregado);

} // namespace kx::payroll::seguro
