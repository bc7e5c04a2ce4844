#include "esocial/generation/EmpregadoreSocial.h"

#include "common/TextRoutines.h"
#include "esocial/model/eSocialCommon.h"
#include "platform/db/DbError.h"
#include "platform/ui/DialogService.h"

namespace kx::esocial {

std::optional<IdentificacaoEmpregador> identificaEmpregador(const QString &cpfCnpj)
{
    const QString numero = PreparaSefip(cpfCnpj);
    if (numero.size() == 14 && cpfCnpj.mid(10, 1) == QLatin1String("/"))
        return IdentificacaoEmpregador{TTpInsc(0), numero};
    if (numero.size() == 11)
        return IdentificacaoEmpregador{TTpInsc(1), numero};
    return std::nullopt;
}

QString mensagemDocumentoEmpresa(const QString &razaoSocial)
{
    return QStringLiteral("No cadastro de empresas é necessário cadastrar CPF ou CNPJ para gerar a o ideEmpregador"
                          "\r\n Razão Social:")
           + PreparaSefip(razaoSocial).trimmed()
           + QStringLiteral("\r\n\r\nVá no cadastro da empresa e corrija\r\nE gere novamente");
}

IdentificacaoEmpregador identificaEmpregadorOuPara(const QString &cpfCnpj, const QString &razaoSocial)
{
    const std::optional<IdentificacaoEmpregador> ide = identificaEmpregador(cpfCnpj);
    if (ide)
        return *ide;
    kx::ui::dialogs().message(kx::ui::MessageKind::Plain, mensagemDocumentoEmpresa(razaoSocial));
    throw Abort();
}

void preencheIdeEmpregador(TIdeEmpregador &ide, const IdentificacaoEmpregador &empregador)
{
    ide.tpInsc = empregador.tpInsc;
    ide.nrInsc = empregador.nrInsc;
}

QString filialDoDocumento(const QString &cpfCnpj)
{
    // The branch is digits 9 to 12 of a CNPJ: characters 12 to 15 of the
    // masked text, and also right when the mask is missing.
    const QString digitos = SoNumeros(cpfCnpj);
    if (digitos.size() != 14)
        return {};
    const QString filial = digitos.mid(8, 4);
    return filial == QLatin1String("0001") ? QString() : filial;
}

QString codigoComFilial(const QString &codigo, const QString &cpfCnpj)
{
    const QString filial = filialDoDocumento(cpfCnpj);
    return filial.isEmpty() ? codigo : codigo + QLatin1Char('-') + filial;
}

TEmpregador tipoEmpregador(const QString &cpfCnpj)
{
    return SoNumeros(cpfCnpj).size() == 14 ? tePessoaJuridica : tePessoaFisica;
}

} // namespace kx::esocial
